// Records as the reader gives them (cells, lines, line ends) and the errors
// that stop it, each naming where and why.
#include "cli/csv_records.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tavo::cli {
namespace {

// Everything a reading gives, written out to compare.
std::string reading_of(const std::string& input, long stop_after = -1) {
  std::istringstream in(input);
  std::string seen;
  const CsvReading reading = read_csv(in, [&](const CsvRecord& record) {
    seen += "#" + std::to_string(record.number) + " line " + std::to_string(record.line) +
            (record.ends_with_crlf ? " cr" : "") + (record.after_byte_order_mark ? " bom" : "") + ":";
    for (std::size_t i = 0; i < record.count; ++i) seen += "[" + std::string(record.cells[i]) + "]";
    seen += "\n";
    return record.number != stop_after;
  });
  return seen + (reading.ok ? "ok" : "error: " + reading.error);
}

TEST(CsvRecords, RecordsAndErrors) {
  struct Case {
    std::string input;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"name,distance,time\nAnn,5km,20:00\n",
       "#1 line 1:[name][distance][time]\n#2 line 2:[Ann][5km][20:00]\nok"},
      {"\"Smith, Ann\",5km\r\n\r\n,\r", "#1 line 1 cr:[Smith, Ann][5km]\n#2 line 3 cr:[][]\nok"},
      {"\"say \"\"hi\"\"\",\"\"\n\"\"\"\"\n", "#1 line 1:[say \"hi\"][]\n#2 line 2:[\"]\nok"},
      {"\xEF\xBB\xBF a , b \n", "#1 line 1 bom:[ a ][ b ]\nok"},
      {"a,b", "#1 line 1:[a][b]\nok"},
      {"\"two\nlines\",x\ny\n", "#1 line 1:[two\nlines][x]\n#2 line 3:[y]\nok"},
      {"a\nb,\"c\"d\n",
       "#1 line 1:[a]\nerror: line 2, byte 6: text after the closing quote of a cell; a cell with quotes or "
       "commas is quoted whole, its quotes doubled: \"Ann \"\"A.\"\" Lee\""},
      {"a\nb\"c\n",
       "#1 line 1:[a]\nerror: line 2, byte 2: a quote inside a cell that does not begin with one; a cell "
       "with "
       "quotes or commas is quoted whole, its quotes doubled: \"Ann \"\"A.\"\" Lee\""},
      {"a\n\"b\n",
       "#1 line 1:[a]\nerror: the row starting on line 2 has a quote that is never closed (in its cell 1); "
       "close it, or double a quote meant as part of the text"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reading_of(c.input), c.expected) << c.input;
  }
  // The header's separator parts every record.
  const std::vector<Case> separated = {
      {"name;distance;time\n\"Smith; Ann\";5km;20:00\n",
       "#1 line 1:[name][distance][time]\n#2 line 2:[Smith; Ann][5km][20:00]\nok"},
      {"name\tdistance\ttime\r\nAnn, B\t5km\t20:00\r\n",
       "#1 line 1 cr:[name][distance][time]\n#2 line 2 cr:[Ann, B][5km][20:00]\nok"},
      {"\n\"a;b\",Distance , TIME\nx;y,5km,20:00\n",
       "#1 line 2:[a;b][Distance ][ TIME]\n#2 line 3:[x;y][5km][20:00]\nok"},
      {"name;distance;time\n\"Ann\" ;5km\n",
       "#1 line 1:[name][distance][time]\nerror: line 2, byte 6: text after the closing quote of a cell; a "
       "cell with quotes or commas is quoted whole, its quotes doubled: \"Ann \"\"A.\"\" Lee\""},
  };
  for (const Case& c : separated) {
    EXPECT_EQ(reading_of(c.input), c.expected) << c.input;
  }
  // A reader that stops at a record stops the reading there.
  EXPECT_EQ(reading_of("a\nb\nc\n", 2), "#1 line 1:[a]\n#2 line 2:[b]\nok");
}

TEST(CsvRecords, TheHeaderSaysItsSeparator) {
  const std::pair<const char*, char> headers[] = {
      {"name,distance,time", ','},      {"name;distance;time", ';'},
      {"name\tdistance\ttime", '\t'},   {"a;b,distance,time", ','},   // a comma that works wins
      {"\"x,y\";Distance; time ", ';'}, {"name distance time", ','},  // none: a comma
      {"name;distance", ','},           {"distance;time\nx,distance,time", ';'},
      {"\"distance;time\",a", ','},
  };
  for (const auto& [header, separator] : headers) EXPECT_EQ(header_separator(header), separator) << header;
  // Written back with it: quoted where a cell holds it.
  std::string row;
  append_csv_row(row, {{"Smith; Ann"}, {"a,b"}, {"x"}}, "\n", ';');
  EXPECT_EQ(row, "\"Smith; Ann\";a,b;x\n");
  row.clear();
  append_csv_row(row, {{"a\tb"}, {"a,b"}, {"x"}}, "\n", '\t');
  EXPECT_EQ(row, "\"a\tb\"\ta,b\tx\n");
}

TEST(CsvRecords, CellsAcrossTheReadersChunks) {
  // The input is read 64 KiB at a time: a cell, a quoted cell, a doubled
  // quote and a CRLF cut by a chunk's end read as they would whole.
  constexpr std::size_t CHUNK = 1 << 16;
  struct Case {
    std::string tail;      // from the chunk's last bytes on
    std::size_t at_end;    // bytes of `tail` in the first chunk
    std::string expected;  // the second record on
  };
  const std::vector<Case> cases = {
      {"abc,def\n", 2, "#2 line 2:[abc][def]\nok"},
      {"\"a,\nb\",c\n", 3, "#2 line 2:[a,\nb][c]\nok"},
      {"\"x\"\"y\"\n", 2, "#2 line 2:[x\"y]\nok"},
      {"q,r\r\ns\r\n", 4, "#2 line 2 cr:[q][r]\n#3 line 3 cr:[s]\nok"},
      {"\"x\"y\n", 3,
       "error: line 2, byte 4: text after the closing quote of a cell; a cell with quotes or commas is "
       "quoted "
       "whole, its quotes doubled: \"Ann \"\"A.\"\" Lee\""},
  };
  for (const Case& c : cases) {
    // A first record that fills the chunk up to the tail's first bytes.
    const std::string first(CHUNK - c.at_end - 1, 'a');
    const std::string expected = "#1 line 1:[" + first + "]\n" + c.expected;
    EXPECT_EQ(reading_of(first + "\n" + c.tail), expected) << c.tail;
  }
}

}  // namespace
}  // namespace tavo::cli
