/*
 * Scans a text for marks in braces, splits each at its semicolons and turns those open on the
 * given day into ways, in text order. A reward mark yields no way, but its item id goes to the
 * ways after it.
 */
#include "config/ways.h"

#include <algorithm>
#include <charconv>

#include "base/text.h"

namespace tavo {
namespace {

constexpr std::string_view kOpenDayMin = "openDayMin#";

// Removes the open-day floor from a mark's fields. 0 when it has none.
int TakeFirstDay(std::vector<std::string>& fields) {
  // The search starts at the second field, since the first is the mark's kind.
  for (auto field = fields.begin() + 1; field != fields.end(); ++field) {
    const size_t at = field->find(kOpenDayMin);
    if (at == std::string::npos) continue;
    int day = 0;
    std::from_chars(field->data() + at + kOpenDayMin.size(), field->data() + field->size(), day);
    fields.erase(field);
    return day;
  }
  return 0;
}

GetWay MakeWay(const std::vector<std::string>& fields) {
  GetWay way{.mark = "{" + Join(fields, ";") + "}"};
  // A mark with fewer than three fields keeps only its text and stays of kind Text.
  if (fields.size() < 3) return way;
  if (fields[0] == "moveto") way.kind = GetWay::Kind::MoveTo;
  if (fields[0] == "viewLink") way.kind = GetWay::Kind::ViewLink;
  way.target = fields[1];
  way.label = fields[2];
  return way;
}

}  // namespace

std::vector<GetWay> ParseWays(std::string_view text, int open_server_day) {
  std::vector<GetWay> ways;
  int item_id = 0;
  for (size_t open = text.find('{'); open != text.npos;) {
    const size_t close = text.find('}', open);
    if (close == text.npos) break;
    auto fields = Split(text.substr(open + 1, close - open - 1), ";");
    const int first_day = TakeFirstDay(fields);
    if (fields[0] == "reward" && fields.size() > 2)
      std::from_chars(fields[2].data(), fields[2].data() + fields[2].size(), item_id);
    // Without a floor first_day is 0; openDayMin#12 hides the way on day 11 and shows it from day
    // 12.
    if (fields[0] != "reward" && first_day <= open_server_day) {
      ways.push_back(MakeWay(fields));
      ways.back().item_id = item_id;
    }
    open = text.find('{', close);
  }
  return ways;
}

}  // namespace tavo
