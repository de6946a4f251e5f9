// The records of draws, robs, exchanges and claims that servers send as text: entries joined by ";", fields by "#",
// the newest last. RecordList shows them newest first, one row of marked-up text each, as high as its text. A name
// goes into a row only through NameMark, which makes it plain text and highlights the main role's own.
//
//   RecordList records;                                        // in Ui
//   ui_->records.Create(Ph("ph_record_list"), {.font_size = 18});
//   ui_->records.SetFormatter([](const RecordRow& r) {
//     return RecordList::NameMark(r.Field(0)) + Format(Language::XunBao::Got, ItemName(r.Int(1)));
//   });
//   ui_->records.SetText(data.record_text);
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/x_text.h"
#include "game/common/color.h"
#include "game/widgets/widgets_strings.h"
#include "gameui/widgets/list_view.h"

namespace tavo {

// One entry of a record text. A field that the entry lacks reads "" or 0.
struct RecordRow {
  std::vector<std::string> fields;

  std::string Field(size_t i) const { return i < fields.size() ? fields[i] : std::string(); }
  int64_t Int(size_t i) const;
  bool operator==(const RecordRow&) const = default;
};

struct RecordTextOptions {
  std::string_view entry_separator = ";";
  std::string_view field_separator = "#";
  bool newest_first = true;  // the text's last entry becomes the first row
};

// Empty entries (a trailing ";", an empty text) make no record.
std::vector<RecordRow> ParseRecords(std::string_view text, const RecordTextOptions& options = {});

// A row: the markup that the list's formatter made of one record.
class RecordRender : public Render<std::string> {
 public:
  RecordRender(float width, float min_height, int font_size, Color3B color)
      : width_(width), min_height_(min_height), font_size_(font_size), color_(color) {}

 private:
  void OnFlush(const std::string& markup) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  float width_, min_height_;
  int font_size_;
  Color3B color_;
  std::shared_ptr<XRichText> rich_;
  std::string shown_;  // A row lays itself out again only for another text.
};

struct RecordListOptions {
  int font_size = 18;
  Color3B color = Rgb(0xdccdb9);  // of the plain runs
  float min_height = 24;
  float interval = 0;
  bool follow_end = false;  // keeps the last row in view, for lists that show the newest at the bottom
  RecordTextOptions text;
  // Shown in the middle of the list while it has no record; empty for none.
  std::string empty_text = Language::Widgets::NoRecord;
};

class RecordList {
 public:
  using Formatter = std::function<std::string(const RecordRow&)>;

  // Main role's own name, and any other, in NameMark.
  static constexpr const char* kOwnNameColor = "cccccc";
  static constexpr const char* kOtherNameColor = "ffff00";

  void Create(const Placeholder& spot, RecordListOptions options = {});
  // Without one, a row shows its fields joined by blanks, each as plain text.
  void SetFormatter(Formatter formatter) { formatter_ = std::move(formatter); }

  void SetText(std::string_view text) { SetRecords(ParseRecords(text, options_.text)); }
  void SetRecords(std::vector<RecordRow> records);
  const std::vector<RecordRow>& GetRecords() const { return records_; }
  ListView<RecordRender>& GetList() { return list_; }

  // "[name]" as plain text in its colour, the main role's own in `own` and any other in `other`. With a role id,
  // a link to the role's menu instead.
  static std::string NameMark(std::string_view name, std::optional<int64_t> role_id = {},
                              std::string_view own = kOwnNameColor, std::string_view other = kOtherNameColor,
                              bool brackets = false);
  // NameMark followed by words in the name's own colour, as in "[name] drew ...".
  static std::string NameMarkAndWords(std::string_view name, std::string_view words);
  // Whether the name is the main role's own.
  static bool IsOwnName(std::string_view name);

 private:
  RecordListOptions options_;
  Formatter formatter_;
  std::vector<RecordRow> records_;
  ListView<RecordRender> list_;
  std::shared_ptr<XText> empty_;
  float width_ = 0;
};

}  // namespace tavo
