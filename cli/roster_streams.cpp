#include "cli/roster.h"
#include "cli/stream_bytes.h"

namespace tavo::cli {

int run_roster(std::istream& in, std::ostream& out, std::ostream& errors, Progress* progress,
               const ExtraRequest& extras) {
  IstreamBytes in_bytes(in);
  OstreamBytes out_bytes(out);
  OstreamBytes error_bytes(errors);
  try {
    return run_roster(in_bytes, out_bytes, error_bytes, progress, extras);
  } catch (...) {
    // A failing read (input_file.h): the rows answered so far stay written.
    if (progress != nullptr) progress->finish();
    out.flush();
    throw;
  }
}

}  // namespace tavo::cli
