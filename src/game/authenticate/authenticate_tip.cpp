/*
 * Writes the appraisal section of an item's tip and returns the attributes it adds up to. AddToTip
 * registers the parser with the tip hub under the appraisal section. Usable lines are gathered in
 * a first pass, because the heading shows the star total before the first line is written.
 */
#include "game/authenticate/authenticate_data.h"

#include "base/format.h"
#include "base/lookup.h"
#include "game/authenticate/authenticate_strings.h"
#include "game/common/common_strings.h"
#include "game/common/tip_hub.h"
#include "game/common/tip_lines.h"
#include "game/common/tip_places.h"

// What appraisal shows in an item's tip: the appraised lines and their stars.
namespace tavo {
namespace {

AttrList Parse_ATTR_JIANDING(TipLines& lines, const TipItem& item) {
  std::vector<std::pair<AppraisalLine, AttrList>> taken;
  int stars = 0;
  for (const AppraisalLine& line : item.data.jian_ding) {
    if (line.attr_type == 0 || line.attr_index == 0) continue;
    std::optional<AttrList> attrs = AuthenticateData::GetLineAttrs(line);
    if (!attrs) continue;
    taken.emplace_back(line, std::move(*attrs));
    stars += AuthenticateData::GetOneAttrStar(line);
  }
  if (taken.empty()) return {};

  TipLines::AddLabel(lines.Section(Language::Authenticate::TipTitle), Format(" (%d%s)", stars, Language::Common::Xing),
                     COLOR3B::BLUE);
  AttrList total;
  for (const auto& [line, attrs] : taken) {
    // Added before the row check, so a line with nothing to print still counts in the returned
    // total.
    total = CommonDataManager::AddAttr(total, attrs);
    const std::vector<AttrRow> rows = item.Rows(attrs);
    if (rows.empty()) continue;
    const auto* grade = FindAt(Language::Authenticate::JianDingStarTxt, line.jd_type - 1);
    // Only the first attribute is printed, though the total holds them all.
    lines.Label(Format("%s (%s)", TipLines::RowText(rows[0]), grade ? Format(*grade, line.attr_index) : ""),
                AuthenticateData::GetAttrColor(line.jd_type, line.attr_index));
  }
  return total;
}

}  // namespace

void AuthenticateData::AddToTip() { Own(TipHub::Sections().Add(TipPlace::Section::Appraisal, Parse_ATTR_JIANDING)); }

}  // namespace tavo
