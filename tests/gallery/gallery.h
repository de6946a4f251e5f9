// The walk over every screen: open it, press each of its buttons that a player can press (not a disabled one), close
// it, release it, open it again. With TAVO_GALLERY set to a folder, as by ./run gallery, it also saves a picture of
// each.
//
// A view on the view tree joins by being registered. A dialog that is not on it, or a view that needs data first,
// joins with an opener beside its other tests. The opener is run again whenever a button has closed the screen:
//
//   GALLERY(Alert) { Keep<Alert>().SetLableString("确定要离开吗？"); Keep<Alert>().Open(); }
//
// A widget is shown on Stage(), a panel of 1200 x 700. Such a sheet of widgets is no screen of the game: its pictures
// go to the folder widgets/ beside the others, and are named so in the list of the look.
//
// A tab that a window makes at run time is scrolled into sight, as a player does, pressed like a button, and has a
// picture of its own, named by the page it shows: a tab that opens a page of the view tree is named by that page, and
// has no picture where that page's own walk takes one, as the sub-tabs of a window show the same page whichever of
// its pages they are pressed on; a tab selected already shows the page that the window opened on, and has none
// either. Nor does a page that opens a page below it on the view tree, whose walk pictures it. A button that restarts
// the client, or logs out, is followed by a new login, and the walk goes on with the next button. With TAVO_GALLERY
// set, each walk also lists in reached/ the kinds of views that were open, the tabs it pressed and the buttons that
// restarted; tools/gallery_gaps.sh puts that beside the views in src/.
//
// Every walk shows one role: s1.云游 at 2转 80级, a member of 青龙会, dressed on every slot (the dark-iron set, the
// handed-down, warm-blood and kill-array pieces, killing-god pieces and three special rings a hand, an appraised
// weapon with two soul stones and two battle runes, the luxury gun, open car and crown that the second circle lets it
// wear), with a wing of the third stage and a war pet of the second, each
// wearing its pieces, which its rankings list, and five bosses killed today, which every page that counts kills reads. One fight power stands on every HUD. What a page's set-up gives adds to what the role
// owns and leaves its circle, level and guild as they are; the walks of the feature files check that before each
// page. A page that needs what the world has for that page alone, such as a
// growth competition running, has it for its own walk only and loses it after; a page of another kind of role, such as the
// level strip of a young one, is walked on a fixture of its own. The role's money and experience are those that the
// set-up leaves, on every picture: each page starts from them, and what a walk's presses spend or claim is given back
// before its next picture. So is its bag: the set-up gives it what a player of its stage carries, and every page that
// shows the bag, or the part of it that the page takes (the trade's unbound goods, the market's, the chat's items),
// shows that one bag; what a page's presses take from it or bring into it is put back after the page. So is anything
// else that they change of the role, such as a card's level, the stones in the bag or a choice that the window
// saves: the walk puts the role's record back on the sandbox before a tab's picture and after the walk, and logs in
// again, so that each picture shows the role as the page opened on it. A fight that a page's press starts, such as
// the guild boss's 挑战, is that page's own too: the boss's stages, damage and the role's challenges are put back
// after it, so that the ranking after it shows the week of the boss that the page showed.
//
// Each picture, taken or not, is also looked at by the machine look (look.h), and the test fails on a flaw that
// tools/look_exceptions.txt does not list, and on a line of the list for one of its pictures that it no longer finds.
// With TAVO_LOOK_UPDATE set, the test writes the lines that it found for its own pictures into the list instead.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <typeindex>

#include "protocolcommon/item_series.h"
#include "sandbox/world.h"
#include "tests/support/playing_test.h"

namespace tavo {

struct ChatMsgInfo;

class Widget;

// The steel grain and the injected soul of the handed-down and warm-blood pieces, raised some levels: the pages of
// those pieces show them so, and the pop-ups over those pages too.
inline constexpr std::array<const char*, 3> kRaisedSteelGrain = {"@steelgrain all 3", "@steelgrain 13 9",
                                                                 "@steelgrain 3 9"};

// The two gems of the weapon: its stone tip lists their attributes, and the inlay page shows them in its holes.
inline constexpr std::array<const char*, 2> kTheWeaponsGems = {"@gem 0 1 16", "@gem 0 2 35"};

// The bosses that the role has killed today, on every page: three of the field and two of the rebirth maps.
inline constexpr std::array<const char*, 2> kTheDaysBossKills = {"@bosskills 3 60 1", "@bosskills 2 60 2"};
inline constexpr int64_t kBossesKilledToday = 5;

// The treasure hunts that the role has made today, on every page: one hunt of ten draws in the treasure-hunt window.
inline constexpr const char* kTheDaysHunts = "@explore hunt 2";
inline constexpr int64_t kHuntsMadeToday = 10;

// What the role and the others have done with the dragon treasure on every picture of it: six plays that earned two
// openings of the first treasure, and two wins of others in its log.
inline constexpr std::array<const char*, 4> kDragonTreasurePlays = {"@dragonplays 6", "@dragonopens 1 2",
                                                                    "@dragonlog s1.紫烟 1 3", "@dragonlog s1.青锋 1 1"};

class Gallery : public LoginTest {
 protected:
  // With a role that has grown, so that its screens have something to show.
  void SetUp() override;
  void TearDown() override;

  // In place of the grown role: a new role at `level`, holding the main task that the chain gives at that level, that
  // takes the GM lines, standing in 龙城's square with no item offer over it, as the young roles of the guides'
  // pictures stand. False if it could not log in.
  bool PlayAYoungRole(int level, const std::vector<std::string>& lines = {});
  // Into 青龙会, unless the role is in a guild.
  void JoinTheGuild();
  // The day signed on the sign-in page.
  void SignInToday();
  // The position of the sign-in among the liveness page's tasks, from 1.
  static constexpr int kSignInTask = 1;
  // The wing and the war pet that every page shows, the rankings' and the trial's too, with their pieces.
  void RaiseTheWingAndThePet();
  // The titles of the ways that the role has gone and the appearances that it activated, none of them worn: the
  // wardrobe and the world show one role, with no title over its name and its own figure.
  void DressInTitlesAndAppearances();
  // The dragon treasure's page in its activity window, with the activity on and its rules read: its pop-ups open
  // over it, as its boxes and treasures open them, and the window covers the HUD.
  bool OpenTheDragonTreasurePage();

  // What every page shows of the role, the HUD's head and the money bars among them.
  struct RoleState {
    int64_t circle = 0;
    int64_t level = 0;
    int64_t guild = 0;
    int64_t vip = 0;
    int64_t noble = 0;
    int64_t power = 0;
    int64_t exp = 0;
    int64_t gain = 0;             // the red diamonds that the gain's pop-up shows, 0 when it is closed
    std::vector<int64_t> money;   // each currency, in the order of its number
    int64_t cards = 0;            // the fight power of the handbook's cards, which their levels give
    std::vector<bool> privileges;  // whether each privilege card, 1 to 4, is held
    std::map<int, int64_t> bag;   // how many of each item the bag holds
    std::vector<int> bag_order;   // the items of the bag's first tab, cell by cell, an empty cell 0
    std::map<int, bool> star_souls;  // the bag's star souls, and whether each beats the one worn on its seat
    std::vector<bool> recycling;  // the recycle's choices, by the index of their row
    std::vector<int> signets;     // the signet level of each slot of the war pet's pieces
    std::vector<int> titles;      // the titles held, by id
    std::pair<int, int> worn_titles;  // the two worn over the name, 0 for an empty slot
    // The appearances activated, by kind and item id, and whether each is the one that the figure shows.
    std::map<std::pair<int, int>, bool> appearances;
    // The guild boss that its pages show: each stage's HP left and whether it fell, the current stage, the damage
    // ranking of each stage by name, and the challenges used today.
    std::vector<std::pair<int64_t, int>> boss_stages;
    int boss_stage = 0;
    std::map<int, std::vector<std::pair<std::string, int64_t>>> boss_ranks;
    int boss_challenges = 0;
    // The HUD's icons in sight, by the links that they open; none while a window that covers the HUD is open.
    std::optional<std::vector<std::string>> hud;
    // The invitations of the row above the bottom bar in sight, by their kinds; none while the HUD is covered.
    std::optional<std::vector<int>> invitations;
    bool operator==(const RoleState&) const = default;
  };
  static RoleState StateOfTheRole();
  static std::optional<std::vector<int>> InvitationsInSight();
  // The state of the role on each picture of the walks, in turn.
  const std::vector<std::pair<std::string, RoleState>>& pictured() const { return pictured_; }
  // What each picture of the walks shows, in turn: the open links, and the texts and pictures of what is shown over
  // the plain game, so that two pictures of one page read alike.
  const std::vector<std::pair<std::string, std::string>>& pages() const { return pages_; }

  // The role's money and experience on the server. Those that the common set-up leaves are every page's: each page
  // starts from them, and a walk gives back what its presses spent or claimed before its next picture, so that a tab
  // pressed after a spend shows what the window's first page showed.
  struct Purse {
    std::vector<std::pair<OBJ_ATTR, int64_t>> held;
    // The day's consumption: what was spent since, and given back, was not consumed.
    int64_t consumed = 0;
  };
  Purse PurseOfTheRole();
  void GiveBack(const Purse& purse);
  // The 18元 that the role charged today, 3600 diamonds, in one charge while the single charge ran, on top of the
  // 100元 charged yesterday: every page counts the one total of 118元 and the one day's charge of 18元. The role spent
  // them the same day, on large experience beads of the experience store, which the bag then holds: the purse is what
  // it was before the charge, and the day's consumption, which every page of consumption counts, is 3600.
  static constexpr int64_t kChargedToday = 3600;
  // The diamonds that the role spent yesterday, those of its charge of 100元 and of that charge's rebate.
  static constexpr int64_t kSpentYesterday = 20000 + 3000;
  // The role's whole charge, yesterday's and today's.
  static constexpr int64_t kChargeTotal = 20000 + kChargedToday;
  void ChargeTheDay();
  const Purse& purse() const { return purse_; }

  // The whole record of the role on the server: its attributes and the state that each feature keeps on it, such as
  // the bag, the pieces worn and their levels, the cards, the wing, the war pet and the saved choices. A press that
  // changes more of it than the purse, such as a card's 升级, is undone before the walk's next picture: the record is
  // put back and the client logs in again to learn it. So are the server's logs that the press wrote the role into,
  // such as the exchanges of a shop that everyone reads, which count beside the role's own record.
  struct Record {
    AttrSet attr;
    sandbox::StateSlots::Record states;
    sandbox::StateSlots::Record logs;
    sandbox::MapId map;
    // Where the client lays each stack out in the bag's tabs, which the server does not know.
    std::map<ItemSeries, std::map<int, int>> bag_order;  // series -> (tab -> cell), as the grid order file has it
    // The lines that the client has heard, the oldest first, which a client that logs in again does not hear again.
    std::vector<std::shared_ptr<const ChatMsgInfo>> chat;
  };
  Record RecordOfTheRole();
  // What differs from the record beyond the purse: an attribute's number, or the name of a kind of state. Nothing for
  // a role that a press took into another map, such as out of a dungeon, whose walk goes on where the role went.
  std::vector<std::string> ChangedSince(const Record& record);
  // False when the client does not come back into the game.
  bool PutBack(const Record& record);
  static std::vector<std::shared_ptr<const ChatMsgInfo>> HeardLines();
  // Hears the lines, and only those, as the client heard them before.
  static void HearAsBefore(const std::vector<std::shared_ptr<const ChatMsgInfo>>& lines);
  // Puts the record back if the walk `name` changed it. False when the client does not come back into the game.
  bool PutBackIfChanged(const std::string& name, const Record& noted);

  // Without a picture for a view that shows nothing until it has data: its opener with data takes the picture.
  void Walk(const std::string& name, const std::function<void()>& open, bool picture = true);

  // The opener's own object of a type, made at first use. Give a number to keep several.
  template <class T, class... Args>
  T& Keep(int number = 0, Args&&... args) {
    std::shared_ptr<void>& kept = kept_[{typeid(T), number}];
    if (!kept) kept = std::make_shared<T>(std::forward<Args>(args)...);
    return *static_cast<T*>(kept.get());
  }
  NodePtr Stage();

  // Takes the picture of the whole screen, the HUD's layers too, and looks at it.
  void LookAtScreen(const std::string& picture);
  // Saves the screen as a player sees it.
  void SavePicture(const std::string& path);

  // What the walk pressed, in turn, and whether that restarted the client.
  struct Press {
    std::string kind;
    bool restarted = false;
  };
  const std::vector<Press>& presses() const { return presses_; }

  // Whether a walk of its own takes the picture of the page of a link, so that another walk that comes to that page
  // takes none.
  virtual bool PicturedOnItsOwn(const std::string& /*link*/) const { return false; }
  // The page below a link on the view tree that its view shows without opening that page's link, if one is.
  virtual std::optional<std::string> PageShownWithin(const std::string& /*link*/) const { return std::nullopt; }

  // The pop-up being walked that takes every touch over the page it came from, if one is.
  std::string within_link_;
  // The HUD of the common world, which a picture whose walk opened an activity shows, if it shows one; unset, the
  // walk takes the HUD in sight as it starts.
  std::optional<std::optional<std::vector<std::string>>> common_hud_;
  // The invitations on the HUD of the set-up, such as the worship's and the daily rebate's, by their icons' names.
  std::vector<std::string> invitations_;
  // The sandbox's calendar at its start of the clock, as the set-up left it; a page that moves the clock moves it.
  int64_t calendar_start_ = 0;
  // When the world's line of the set-up was said, as the chat stamps it; 0 before.
  int64_t worlds_line_said_ = 0;
  // The lines that the set-up heard, the world's line the last of them, as they were said: the system's word of what
  // it gave the role among them.
  std::vector<std::shared_ptr<const ChatMsgInfo>> setup_lines_;
  void NoteTheWorldsLine();
  // Whether every line of the set-up stands, with its moment, among all lines and on its own channel's tab.
  std::vector<std::string> SetUpLinesMissing() const;
  // Opens a window by its opener, as a walk does. False when it does not open.
  bool Show(const std::function<void()>& open);
  // Closes the window and opens it as it opened first, on the role of the record.
  bool OpenAgain(const std::string& name, const std::function<void()>& open, const Record& noted);

 private:
  // The clickable widgets that are shown over what the plain game shows.
  std::vector<std::shared_ptr<Widget>> NewButtons() const;
  std::vector<NodePtr> NewLayers() const;
  void CloseTheScheduleNotice();
  // Fails the picture that the schedule's notice stands on, unless it is the notice's own.
  void ExpectNoScheduleNotice(const std::string& picture);
  // Until nothing flies over the screen to the HUD: the sparkles of a risen fight power or a used item, the icons of
  // what the bag got.
  void WaitForTheFlights();
  void PressButton(Widget& button);
  // After a button that restarted the client or logged out.
  bool PlayAgain();
  void NoteOpenViews();
  // The name of the picture after a tab `name` was pressed: none when it shows a page that has a picture already.
  std::optional<std::string> TabPicture(const std::string& name, bool selected_already,
                                        const std::vector<std::string>& links_before) const;
  void CloseEverything();
  void RememberPlainGame();
  void DropKept();
  // Looks at what the new layers show, or the whole screen.
  void Look(const std::string& picture, bool whole_screen = false);
  // Compares what the looks found with the list, or writes it there.
  void CheckLooks();

  std::map<std::pair<std::type_index, int>, std::shared_ptr<void>> kept_;
  std::vector<WeakNode<>> plain_layers_;
  // A pop-up over the page it came from takes every touch while it is open: only its own buttons are pressed.
  WeakNode<> pressed_within_;
  void PressOnlyWithin();
  std::set<std::string> reached_;
  std::vector<Press> presses_;
  // The keys of the flaws found on each picture, with their descriptions.
  std::map<std::string, std::map<std::string, std::string>> looked_;
  NodePtr stage_;
  std::string walking_;
  Purse purse_;
  std::vector<std::pair<std::string, RoleState>> pictured_;
  std::vector<std::pair<std::string, std::string>> pages_;
  std::string PageShown() const;
  // Notes the state of the role where a picture is taken, and takes it and looks at it unless it is not `saved`.
  void Picture(const std::string& picture, bool whole_screen, bool saved);
};

}  // namespace tavo

// An opener on a fixture of its own, derived from Gallery, for the helpers that its openers share.
#define GALLERY_OF(name, fixture)        \
  class Gallery##name : public fixture { \
   protected:                            \
    void Open();                         \
  };                                     \
  TEST_F(Gallery##name, Walk) {          \
    Walk(#name, [this] { Open(); });     \
  }                                      \
  void Gallery##name::Open()

#define GALLERY(name) GALLERY_OF(name, Gallery)
