// The name over a scene object. Its owner attaches the root node and says how high it stands.
#pragma once

#include <memory>

#include "game/common/color.h"
#include "gameui/board/board_entry.h"

namespace tavo {

class Node;
class XRichText;

class NameBoard {
 public:
  static constexpr int FontSize = 20;

  NameBoard();
  NameBoard(const NameBoard&) = delete;
  NameBoard& operator=(const NameBoard&) = delete;
  // Takes the root off the screen.
  virtual ~NameBoard();

  const std::shared_ptr<Node>& GetRootNode() const { return root_node_; }

  // Names are shown as they stand, never as markup.
  void SetName(const std::string& name, Color3B color = COLOR3B::WHITE);
  // A monster's name, without the digits that tell its variants apart. It is added to what the line holds.
  void SetNameType(int monster_id, Color3B color = COLOR3B::WHITE);
  void SetNameList(const BoardLine& entries);

  void SetHeight(float height);
  // Counts from the next SetHeight.
  void SetOffY(float offset) { off_y_ = offset; }
  void SetVisible(bool visible);

 protected:
  std::shared_ptr<XRichText> AddLine(float y, int zorder, float height = 24);
  static void AddText(XRichText& line, const std::string& text, Color3B color, int size = FontSize);
  // A looping effect that stands on its position.
  static std::shared_ptr<Node> CreateEffect(const BoardEffect& effect);
  XRichText& NameLine() const { return *name_line_; }

 private:
  std::shared_ptr<Node> root_node_;
  std::shared_ptr<XRichText> name_line_;
  float off_y_ = 15;
};

}  // namespace tavo
