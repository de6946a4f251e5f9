// The text and cursor of the desktop tool's GM line, its history and its macros. The cursor counts bytes, but it moves
// and deletes whole UTF-8 characters, so that pasted Chinese text is never split.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavo {

class GmLine {
 public:
  // Empties the text, then puts "@" with the cursor after it.
  void Start();
  void Clear();

  const std::string& GetText() const { return text_; }
  // Bytes before the cursor.
  size_t GetPointerPos() const { return pointer_pos_; }
  void SetPointerPos(size_t pos);

  // At the cursor, which then moves past it.
  void AddString(std::string_view text);
  // The character before the cursor; never the leading "@".
  void DeleteOneChar();
  // One character, never before the "@" nor past the end.
  void MoveLeft();
  void MoveRight();

  // The history, newest first; position 0 is the fresh line.
  const std::vector<std::string>& GetHistory() const { return cache_gm_text_str_t_; }
  int GetHistoryIndex() const { return cache_gm_str_index_; }
  void HistoryUp();
  void HistoryDown();
  // Keeps the text unless it is "" or "@", and goes back to the fresh line.
  void Remember(const std::string& text);

  // The GM lines that a typed text stands for, for a role of that profession.
  static std::vector<std::string> ParseClientGmCmmond(const std::string& text, int prof);

 private:
  void Show(std::string text);

  std::string text_;
  size_t pointer_pos_ = 0;
  std::vector<std::string> cache_gm_text_str_t_;
  int cache_gm_str_index_ = 0;
};

}  // namespace tavo
