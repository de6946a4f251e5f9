/*
 * Fills five rich texts from a config and the role's current values. ProgressAt gives the row
 * reached and the row to come, either of which may be absent, and the texts fall back to a
 * placeholder or to blank. The overload for UiNodes only gathers the five texts by name and passes
 * them on.
 */
#include "gameui/common/open_cond_show.h"

#include "config/client_global_cfg.h"
#include "game/common/common_strings.h"
#include "game/common/view_manager.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"

namespace tavo::XUI {
namespace {

Color3B ColorOf(const OpenCondShow::Caption& caption) {
  return caption.color.empty() ? Rgb(0xffffff) : Str2C3b(caption.color);
}

}  // namespace

void FlushOpenCondShow(const OpenCondShow& config, const OpenCondTexts& texts, const std::vector<int>& values) {
  using RichTextUtil::ParseRichText;
  const auto& [title, cur_caption, cur_text, next_caption, next_text] = texts;
  const auto [current, next] = config.ProgressAt(values);
  const Color3B cur_color = ColorOf(config.cur_show);
  const Color3B next_color = ColorOf(config.next_show);
  // Copied into a string because the click handler captures it and runs long after this call.
  const std::string link = current ? current->viewLink : "";
  // The placeholder stands in both when no row is reached and when the reached row has no text.
  const std::string reached = current && !current->str.empty() ? current->str : Language::Common::ZanWu;
  const std::string next_format = config.next_show.str.empty() ? "%s" : config.next_show.str;

  ParseRichText(title, config.title);
  ParseRichText(cur_caption, config.cur_show.str, kFontSize, cur_color);
  ParseRichText(cur_text, Format("{viewLink;%s;%s}", link, reached), kFontSize, cur_color);
  // With no next row, both texts are set to blank, which clears what an earlier call wrote.
  ParseRichText(next_caption, next ? Format(next_format, next->name) : "", kFontSize, next_color);
  ParseRichText(next_text, next ? RichTextUtil::Colored(next->str, next_color) : "", kFontSize, next_color);

  AddClickEventListener(cur_caption, [link] {
    if (!link.empty()) ViewManager::Instance().OpenViewByStr(link);
  });
  RichTextSetCenter(title);
  RichTextSetRight(cur_caption);
  RichTextSetRight(next_caption);
  cur_text->setIgnoreSize(true);
  next_text->setIgnoreSize(true);
}

void FlushOpenCondShow(const OpenCondShow& config, const UiNodes& nodes, const std::vector<int>& values) {
  OpenCondTexts texts;
  // The index fixes the role of each node: rich_3 is the title and rich_7 the next row's text,
  // matching the order in which the array is unpacked above.
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = nodes.Get<XRichText>(Format("rich_%d", i + 3));
  FlushOpenCondShow(config, texts, values);
}

}  // namespace tavo::XUI
