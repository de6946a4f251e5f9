// The words and numbers that float over a fight.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/handle.h"
#include "base/singleton.h"

namespace tavo {

class Node;
class NumberBar;
class XImage;

// A word picture followed by a number. Its nodes are built once and shown again and again.
class FightText {
 public:
  // The client's own hit types: hit points that rise, and whatever the companion hero deals.
  static constexpr int kHeal = -999;
  static constexpr int kByHero = -99;

  struct Info {
    std::string word;  // An image of the fight folder; empty for none.
    std::string num;   // The prefix of the digit images; empty for no number.
    Vec2 interval;     // Of the number, from the word's lower right corner.
    float num_scale = 1;
    float fade_out_time = 0.5f;
    int eff = 0;  // Played with a shake of the screen.
    std::string label;  // The hit's name as markup, for those who read the table; nothing draws it.
  };
  // By hit type.
  static const std::map<int, Info> TXT_INFO;

  FightText();
  ~FightText();

  // A point of a flight: where the text stands that many seconds from its start. Between two points it
  // moves, grows and fades evenly.
  struct Key {
    float time;
    Vec2 position;
    float scale;
    int opacity;
  };
  // Shared by all the texts that fly alike, so that a flight is small.
  using Path = std::vector<Key>;
  struct Flight {
    // Moves the text that much further; false once it has passed the last point.
    bool Advance(float seconds);

    FightText* text;
    Node* node;  // The one that flies.
    const Path* path;
    float age = 0;
  };

  // Shows it at a place of the map and answers its flight, which stands at its first point.
  Flight SetInfo(Vec2 at, int64_t value, const Info& info, bool on_main_role);
  void Hide();

 private:
  static const Path& PathOf(const Info& info, bool on_main_role);
  void LayOut(int64_t value, const Info& info);

  std::shared_ptr<Node> root_, text_;
  std::shared_ptr<XImage> word_;
  std::unique_ptr<NumberBar> number_;
};

// The pool, which grows to the most texts that ever floated at once, and moves those in flight each frame. A
// big fight floats thousands at a time, so they fly from one list of flights rather than as actions.
class FightTextMgr : public Singleton<FightTextMgr> {
 public:
  FightTextMgr();
  ~FightTextMgr();

  // Floats minus `value`, since a damage is positive, at a place of the map. Nothing for an unknown hit type.
  static void OnChangeHp(Vec2 at, int64_t value, int hit_type, bool on_main_role, bool by_hero = false);
  // Puts a text back into the pool, once its flight has ended.
  void AddFightText(FightText& text) { fight_text_list_.push_back(&text); }

 private:
  FightText& GetFightText();
  void Update(float elapsed);

  std::vector<std::unique_ptr<FightText>> texts_;
  std::vector<FightText*> fight_text_list_;  // The idle ones.
  std::vector<FightText::Flight> flying_;
  Handle update_;
};

}  // namespace tavo
