// What the long form's field texts leave unread, said to the person.
//
// The long options (--distance, --target, --hours, --minutes, --seconds)
// take field texts exactly as the dialog reads them (numtext/text_to_number.h,
// calculator/distance_text.h): the number at the start of the text, white
// space before it skipped, the rest ignored; a distance text beginning with
// m or h is the marathon or the half-marathon. Each text with a part that
// is ignored gets a note saying how it is read and what was ignored; texts
// read whole get none.
//
//   --distance "10k" (miles) -> "--distance \"10k\" is read as 10 miles; \"k\" is ignored: write --distance
//   10 --km, or the short form 10km"
//   --minutes "20min"        -> "--minutes \"20min\" is read as 20 minutes; \"min\" is ignored"
//   --distance "mile"        -> "--distance \"mile\" is read as the marathon (a distance text beginning with
//   m); write --distance 1 for a mile"
//   --minutes "20"           -> no note
#pragma once

#include <string>
#include <vector>

#include "request/request.h"

namespace tavo::cli {

// `given` says which fields came from their options: {distance, target,
// hours, minutes, seconds}.
std::vector<std::string> long_form_notes(const Request& request, const bool (&given)[5]);

// The same notes on a batch line's field texts (as the calculator reads
// them: up to a NUL, at most 79 bytes), naming its keys: "\"distance\"
// \"10km\" is read as 10 miles; \"km\" is ignored: write \"distance\": \"10\",
// \"distance_unit\": \"km\"". No note on a time faster than the records:
// the batch schema answers its fields as the dialog does, saying nothing.
void batch_notes(const Request& request, std::vector<std::string>& notes);

}  // namespace tavo::cli
