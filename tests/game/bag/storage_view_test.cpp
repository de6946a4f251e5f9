/*
 * Plays the storage page of the bag window with taps, drags and typed text, and checks moving
 * items, the storage password and the buying of cells. The fixture opens the page and turns a
 * stack's series into the name of the grid cell that shows it. A tap leads to a request, and the
 * sandbox server's answer then changes the client's data, so waits stand between an action and the
 * checks on it. A TestNet records requests and is created after any setup whose messages must not
 * count. A gallery entry at the end pictures the protect dialog.
 */
#include "engine/input.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/storage/storage_views.h"
#include "game/common/session_keys.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "protocolcommon/role_enums.h"
#include "sandbox/inventory.h"
#include "tests/gallery/gallery.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using testing::Contains;
using testing::Not;

constexpr int kAtonement = 6096;  // Stacks up to 99.
constexpr int kCoinBag = 352;

// Stacks are followed by series, because their position changes when they move between the grids.
// A cell name is worked out at the moment of the call, so ask for it again after a move.
class StorageWindow : public PlayingTest {
 protected:
  void OpenStorage() {
    ViewDef("MainBagView#Storage").Open();
    Wait(1.5);
  }
  static BagData& Bag() { return BagData::Instance(); }
  // The cell of the storage page's bag grid that holds the stack.
  static std::string BagCell(const ItemDataWrapper& item) {
    // The cell is looked up in the list of the whole bag, so the name fits the page only while its
    // bag grid shows that list.
    const BagGrid& all = Bag().GetBagInfoList(BagData::BagType::all);
    const std::optional<int> cell = all.CellOf(Bag().GetOneItemBySeries(item.series));
    // CellOf counts from 0 and the grid's item names from 1, so the stack in cell 0 is found as
    // item_1.
    return cell ? Format("ph_bag_list/item_%d", *cell + 1) : "none";
  }
  static std::string StorageCell(const ItemDataWrapper& item) {
    const int position = Bag().GetStorageItemIndexBySeries(item.series);
    // The storage index already counts from 1, so it goes into the name unchanged; a value of 0 or
    // less means the stack is not stored.
    return position > 0 ? Format("ph_storage_list/item_%d", position) : "none";
  }
  bool InStorage(const ItemDataWrapper& item) { return Bag().GetStorageItemIndexBySeries(item.series) > 0; }
  // Types the same text into both fields, so a mismatch can never be the reason for a refusal. It
  // does not check the outcome, which lets tests pass passwords that are turned down. The storage
  // page must be open and the storage without a password, or the button leads to another dialog.
  void SetPassword(std::string_view password) {
    Tap("btn_storage_protect");
    Wait(0.5);
    Retype("edit_password", password);
    Retype("edit_password_again", password);
    Tap("btn_OK");
    Wait(0.5);
  }
};

TEST_F(StorageWindow, DoubleTapsMoveItemsAcrossAndASingleTapShowsTheTip) {
  const ItemDataWrapper coins = Give(kCoinBag);
  OpenStorage();
  EXPECT_THAT(Texts(), Has("0/30"));
  Shot("storage_page");

  DoubleTap(BagCell(coins));
  // The move is checked from both sides: the series appears in the storage and is gone from the
  // bag, so a copy left behind would fail.
  EXPECT_TRUE(InStorage(coins));
  EXPECT_FALSE(Bag().GetOneItemBySeries(coins.series));
  EXPECT_THAT(Texts(), Has("1/30"));
  Shot("storage_page_stored");

  Tap(StorageCell(coins));
  Wait(0.3);
  EXPECT_TRUE(Find("layout_tip"));
  Tap("取出");
  Wait(0.5);
  EXPECT_FALSE(InStorage(coins));
  EXPECT_TRUE(Bag().GetOneItemBySeries(coins.series));
  // The bag data above is the client's view; this looks the stack up in the sandbox's own record
  // of the role.
  EXPECT_NE(sandbox::FindStack(role(), coins.series), nullptr);
}

// Two taps a moment apart, on the cells named, as a quick player gives them.
void QuickTaps(LoginTest& test, const std::string& first, const std::string& second) {
  for (const std::string& target : {first, second}) {
    // Each node is looked up just before its tap, after the tap before it has been handled. If it
    // is missing, the assertion leaves this helper only, and the calling test runs on, marked as
    // failed.
    const NodePtr node = test.Find(target);
    ASSERT_TRUE(node) << target;
    const Vec2 at = node->getWorldBoundingBox().Center();
    Input::getInstance().touchBegan(0, at);
    Input::getInstance().touchEnded(0, at);
    test.Wait(0.05);
  }
  // Gives a tip time to open before the caller looks for it.
  test.Wait(0.5);
}

TEST_F(StorageWindow, QuickTapsOnOneKindInTheTwoGridsAreSingleTapsAndOnlyTheSecondOpensItsTip) {
  const ItemDataWrapper stored = Give(kCoinBag);
  const ItemDataWrapper held = Give(kCoinBag);
  OpenStorage();
  DoubleTap(BagCell(stored));
  ASSERT_TRUE(InStorage(stored));

  // Created after the deposit above, whose request would otherwise stand among the sent types.
  TestNet net;
  // The taps come as close together as a double tap would, but on cells of two grids that hold the
  // same kind of item. Pairing them by item id instead of by cell would move a stack here.
  QuickTaps(*this, BagCell(held), StorageCell(stored));
  EXPECT_TRUE(net.SentTypes().empty()) << "taps on the two grids are single taps";
  EXPECT_TRUE(Find("layout_tip")) << "the second tap's tip";
  EXPECT_TRUE(Shows("取出")) << "it is the storage side's tip";
  EXPECT_FALSE(Shows("放入")) << "the first tap's tip never opens";
}

TEST_F(StorageWindow, AStackThatFitsOntoAStoredOneJoinsIt) {
  // 89 stored and 10 held make exactly 99, the largest stack, so this is the upper edge of what
  // still fits.
  Gm(Format("@storeitem %d 89", kAtonement));
  Wait(0.3);
  const ItemDataWrapper stack = Give(kAtonement, 10);
  OpenStorage();
  TestNet net;
  DoubleTap(BagCell(stack));
  // The order matters: the stored 89 are first taken out to the bag, and then the joined stack is
  // deposited. That leaves one stored stack of 99 instead of two.
  EXPECT_THAT(net.SentTypes(),
              testing::ElementsAre(CSMoveItemToBagFromStorage::msg_type, CSMoveItemToStorageFromBag::msg_type));
  ASSERT_EQ(Bag().GetStorageList().size(), 1u);
  EXPECT_EQ(Bag().GetStorageList()[0].item.num, 99);

  // Another ten would not fit: only the deposit goes.
  const ItemDataWrapper more = Give(kAtonement, 10);
  // The stored stack is now full, since 99 + 10 = 109 is over the limit. Nothing is taken out
  // first, and the ten become a second stored stack.
  TestNet later;
  DoubleTap(BagCell(more));
  EXPECT_THAT(later.SentTypes(), testing::ElementsAre(CSMoveItemToStorageFromBag::msg_type));
  EXPECT_EQ(Bag().GetStorageList().size(), 2u);
}

TEST_F(StorageWindow, AStackJoinedAtTheLastCellOfAPageIsAskedForOnThatPage) {
  // Twenty-nine single coin bags fill cells 1 to 29, so the stack stored next lands in cell 30,
  // the last of page 1.
  Gm(Format("@storeitem %d 1 29", kCoinBag));
  Gm(Format("@storeitem %d 89", kAtonement));
  Wait(0.3);
  ASSERT_EQ(Bag().GetStorageList().size(), 30u);
  ASSERT_EQ(Bag().GetStorageList().back().item.item_id, kAtonement);
  const ItemSeries joined = Bag().GetStorageList().back().item.series;
  const ItemDataWrapper stack = Give(kAtonement, 10);
  OpenStorage();
  TestNet net;
  DoubleTap(BagCell(stack));
  const std::vector<CSMoveItemToBagFromStorage> taken = net.Take<CSMoveItemToBagFromStorage>();
  ASSERT_EQ(taken.size(), 1u);
  // The page must be worked out from a position that counts from 1, less one: (30 - 1) / 30 + 1 =
  // 1. Dividing 30 itself would ask for page 2, where the stack is not.
  EXPECT_EQ(taken[0].storage_id, 1) << "the thirtieth cell is still on the first page";
  EXPECT_EQ(taken[0].item_series, joined);
}

TEST_F(StorageWindow, AReconnectShowsTheStorageAgainPageByPage) {
  // 35 stacks fill page 1 with 30 and leave 5 on page 2, so a reload that stopped after the first
  // page would show up as 30.
  Gm(Format("@storeitem %d 1 35", kCoinBag));
  Wait(0.5);
  ASSERT_EQ(Bag().GetStorageList().size(), 35u);
  EXPECT_EQ(Bag().GetStorageList().back().storage_id, 2);
  EXPECT_EQ(BagData::StoragePageOf(30), 1);
  EXPECT_EQ(BagData::StoragePageOf(31), 2);

  // The flag has to be up before the restart, so that the login that follows runs as a reconnect.
  SessionKey::IS_RECONNECT_ING.SetFlag(true);
  ReStart();
  Frame();
  ASSERT_TRUE(RunUntilPlaying());
  Wait(1);
  EXPECT_EQ(Bag().GetStorageList().size(), 35u) << "page 2 follows a full page 1, and nothing is taken twice";
}

// The request carries the password as a number: only what a number can hold is sent as it was typed.
TEST_F(StorageWindow, APasswordThatIsNoNumberIsRefusedWithAHint) {
  OpenStorage();
  Tap("btn_storage_protect");
  Wait(0.5);
  ASSERT_TRUE(ViewDef("StorageEncryption").IsOpen());
  TestNet net;
  // One case for each way to fail: a letter, a tenth digit, and the two signs that a plain number
  // parser would accept. Nine digits is the longest length at which every value fits into an int,
  // whose largest is 2147483647.
  for (const char* typed : {"12ab", "1234567890", "-12", "+7"}) {
    SCOPED_TRACE(typed);
    Retype("edit_password", typed);
    Retype("edit_password_again", typed);
    Tap("btn_OK");
    EXPECT_THAT(Texts(), Has("密码只能由数字组成，最多9位"));
    EXPECT_TRUE(net.Take<CSStorageLockReq>().empty());
  }
  Retype("edit_password", "123456789");
  Retype("edit_password_again", "123456789");
  Tap("btn_OK");
  const auto sent = net.Take<CSStorageLockReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].password, 123456789);
}

TEST_F(StorageWindow, APasswordLocksTheStorageUntilItIsUnlocked) {
  OpenStorage();
  Tap("btn_storage_protect");
  Wait(0.5);
  ASSERT_TRUE(ViewDef("StorageEncryption").IsOpen());
  Retype("edit_password", "1234");
  Retype("edit_password_again", "1243");
  Tap("btn_OK");
  EXPECT_THAT(Texts(), Has("两次输入的密码不一致"));
  EXPECT_EQ(Bag().GetStorageLockType(), LOCKSTATEID::NOT_LOCKED);
  Shot("storage_set_password");
  // The dialog is still open after the mismatch and keeps its first field, so correcting the
  // second is enough.
  Retype("edit_password_again", "1234");
  Tap("btn_OK");
  Wait(0.5);
  EXPECT_EQ(Bag().GetStorageLockType(), LOCKSTATEID::LOCKED);
  EXPECT_FALSE(ViewDef("StorageEncryption").IsOpen()) << "it closes when the server reports the password";

  // Locked, nothing moves.
  const ItemDataWrapper coins = Give(kCoinBag);
  // The page has stayed open since the password was set, so this also shows that it follows the
  // new lock state without being opened again.
  DoubleTap(BagCell(coins));
  EXPECT_FALSE(InStorage(coins));

  Tap("btn_storage_protect");
  Wait(0.5);
  EXPECT_TRUE(Shows("已锁定"));
  Shot("storage_protect_locked");
  Tap("btn_lsjs");
  Wait(0.5);
  Retype("edit_password", "9999");
  Tap("btn_OK");
  Wait(0.5);
  EXPECT_EQ(Bag().GetStorageLockType(), LOCKSTATEID::LOCKED) << "a wrong password unlocks nothing";
  EXPECT_TRUE(Shows("已锁定"));
  Tap("btn_lsjs");
  Wait(0.5);
  Retype("edit_password", "1234");
  Tap("btn_OK");
  Wait(0.5);
  EXPECT_TRUE(Shows("已临时解锁")) << "the open protect dialog follows the state";
  EXPECT_TRUE(Shows("恢复保护"));
  Tap("btn_close_window");
  Wait(0.3);
  // UNLOCKED is a state of its own: the password still exists, as the offer to restore the
  // protection shows, but items move again.
  DoubleTap(BagCell(coins));
  EXPECT_TRUE(InStorage(coins));

  // Removing the protection hands the protect dialog over to the first one.
  Tap("btn_storage_protect");
  Wait(0.5);
  Tap("btn_qxbh");
  Wait(0.5);
  // The password is asked for again although the storage is unlocked at this point.
  Retype("edit_password", "1234");
  Tap("btn_OK");
  Wait(0.5);
  EXPECT_EQ(Bag().GetStorageLockType(), LOCKSTATEID::NOT_LOCKED);
  EXPECT_FALSE(ViewDef("StorageProtect").IsOpen());
  EXPECT_TRUE(ViewDef("StorageEncryption").IsOpen());
}

// Any picture of the cell drawn grey: its background at least, for an empty cell.
bool Grey(const Node& cell) {
  // Only the direct children are asked; a grey picture nested deeper would not count.
  const auto children = cell.getChildren();
  return std::ranges::any_of(children, [](const NodePtr& child) { return child->isGrey(); });
}

TEST_F(StorageWindow, ALockedStorageGreysEveryCellOfBothGridsAndOpensOnlyItsShownCapacity) {
  const ItemDataWrapper coins = Give(kCoinBag);
  role().Set(OBJ_ATTR::ACTOR_CUTTING_LEVEL, int64_t{1} << 16);  // noble level 1: 10 cells more
  OpenStorage();
  EXPECT_THAT(Texts(), Has("0/40"));
  // A page of the grid a drag: the second holds cells 21 to 40, the third 41 to 60.
  const auto next_page = [this] {
    // Dragging upwards goes on to the next page; the loop further down uses the same two points in
    // reverse to go back.
    Drag({400, 250}, {400, 560});
    Wait(0.5);
  };
  next_page();
  ASSERT_TRUE(Find("ph_storage_list/item_40"));
  EXPECT_THAT(ShownPictures(*Find("ph_storage_list/item_40")), Not(Contains(testing::HasSubstr("cell_unopen"))));
  next_page();
  Shot("storage_noble");
  ASSERT_TRUE(Find("ph_storage_list/item_41"));
  EXPECT_THAT(ShownPictures(*Find("ph_storage_list/item_41")), Contains(testing::HasSubstr("cell_unopen")));
  // Two pages back, so that item_1 of the storage, checked below, is on the shown page again.
  for (int page = 0; page < 2; ++page) {
    Drag({400, 560}, {400, 250});
    Wait(0.5);
  }

  TestNet net;
  // The names are collected once, so the same cells are compared in both states: an occupied bag
  // cell, an empty storage cell and a cell further down the bag grid.
  const std::vector<std::string> cells = {BagCell(coins), "ph_storage_list/item_1", "ph_bag_list/item_20"};
  // Handing the client the message directly tests the drawing alone, without a password or a
  // dialog.
  net.Deliver(SCStoragLockType{.lock_type = LOCKSTATEID::LOCKED});
  Wait(0.3);
  for (const std::string& cell : cells) {
    ASSERT_TRUE(Find(cell)) << cell;
    EXPECT_TRUE(Grey(*Find(cell))) << cell;
  }
  net.Deliver(SCStoragLockType{.lock_type = LOCKSTATEID::UNLOCKED});
  Wait(0.3);
  for (const std::string& cell : cells) EXPECT_FALSE(Grey(*Find(cell))) << cell;
}

// Empty fields are a password too; the change dialog sends nothing while its new fields differ, and the first
// dialog does not stay over a storage that already has a password.
TEST_F(StorageWindow, AnEmptyPasswordIsSentAndTheChangeDialogWaitsForMatchingFields) {
  OpenStorage();
  TestNet net;
  SetPassword("");
  std::vector<CSStorageLockReq> sent = net.Take<CSStorageLockReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].req_type, LOCK_OP_ID::OP_SET_LOCK);
  EXPECT_EQ(sent[0].password, 0);
  EXPECT_EQ(sent[0].n_password, 0);
  EXPECT_EQ(Bag().GetStorageLockType(), LOCKSTATEID::NOT_LOCKED) << "the sandbox takes no empty password";
  EXPECT_TRUE(ViewDef("StorageEncryption").IsOpen()) << "it stays open until the server reports a password";
  Retype("edit_password", "1234");
  Retype("edit_password_again", "1234");
  Tap("btn_OK");
  Wait(0.5);
  ASSERT_EQ(Bag().GetStorageLockType(), LOCKSTATEID::LOCKED);
  // Takes away the request that set 1234, so the checks below see only what the change dialog
  // sends.
  net.Take<CSStorageLockReq>();

  // Opened directly, because the button of the page would lead a locked storage to StorageProtect
  // instead.
  ViewDef("StorageEncryption").Open();
  Wait(0.3);
  EXPECT_FALSE(ViewDef("StorageEncryption").IsOpen()) << "a password is already set";

  Tap("btn_storage_protect");
  Wait(0.5);
  ASSERT_TRUE(ViewDef("StorageProtect").IsOpen());
  Tap("btn_xgmm");
  Wait(0.5);
  ASSERT_TRUE(ViewDef("StorageResetPassword").IsOpen());
  Retype("edit_old_password", "1234");
  Retype("edit_password", "4321");
  Retype("edit_password_again", "4312");
  Tap("btn_OK");
  Wait(0.3);
  EXPECT_TRUE(net.Take<CSStorageLockReq>().empty());
  EXPECT_TRUE(ViewDef("StorageResetPassword").IsOpen()) << "it stays open";
  Retype("edit_password_again", "4321");
  Tap("btn_OK");
  Wait(0.5);
  sent = net.Take<CSStorageLockReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].req_type, LOCK_OP_ID::OP_CHG_LOCK);
  // A change carries both numbers: the old password in password, the new one in n_password.
  EXPECT_EQ(sent[0].password, 1234);
  EXPECT_EQ(sent[0].n_password, 4321);
  EXPECT_FALSE(ViewDef("StorageResetPassword").IsOpen());
}

TEST_F(StorageWindow, LettersInAPasswordAreRefusedWithAHint) {
  OpenStorage();
  TestNet net;
  SetPassword("12ab");
  EXPECT_THAT(Texts(), Has("密码只能由数字组成"));
  EXPECT_THAT(net.SentTypes(), Not(Contains(CSStorageLockReq::msg_type)));
}

TEST_F(StorageWindow, GoldBuysStorageCells) {
  role().Set(OBJ_ATTR::ACTOR_GOLD, 1000);
  OpenStorage();
  Tap("btn_buy_cell");
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("花费元宝可永久开启仓库格子"));
  // The count starts at one, so one tap makes it two. Cells 31 and 32 cost 20 together, which
  // leaves 1000 - 20 = 980 gold and 30 + 2 = 32 cells.
  Tap("btn_cell_add");
  EXPECT_TRUE(Shows("2"));
  EXPECT_EQ(BagCtrl::Instance().GetOpenCellView().GetModel().GetOpenNum(), 2);
  EXPECT_EQ(BagCtrl::Instance().GetOpenCellView().GetModel().GetNeedGold(), 20);
  Shot("storage_buy_cells");
  Tap("btn_OK");
  Wait(0.5);
  EXPECT_EQ(BagData::GetOwnedStorageCells(), 32);
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_GOLD), 980);
  EXPECT_THAT(Texts(), Has("0/32"));
}

// The k-th cell beyond the free thirty costs the k-th price, and the request names the new total; a count taken back
// to nothing costs nothing and asks for the cells already owned.
TEST_F(StorageWindow, StorageCellsArePricedFromTheCellsAlreadyBought) {
  role().Set(OBJ_ATTR::ACTOR_GOLD, 1000);
  // The owned total sits above the low 16 bits. 34 means four cells bought beyond the free thirty,
  // so the next one has the fifth price.
  role().Set(OBJ_ATTR::ACTOR_STALL_GRID_COUNT, int64_t{34} << 16);
  Wait(0.2);
  TestNet net;
  BagCtrl::Instance().OpenCellView(ViewDef("MainBagView#Storage"));
  Wait(0.5);
  // The reference is read again after the window has been opened a second time, so the model must
  // remain the same object across openings.
  const OpenCellModel& model = BagCtrl::Instance().GetOpenCellView().GetModel();
  EXPECT_EQ(model.GetResInfo().tip_txt, "花费元宝可永久开启仓库格子");
  EXPECT_THAT(model.GetResInfo().title_path, testing::HasSubstr("titile_open_storage"));
  // 34 owned and 26 still for sale make a limit of 60 cells.
  EXPECT_EQ(model.GetCanExptendNum(), 26);
  EXPECT_EQ(model.GetNeedGold(), 10) << "the fifth price";
  Tap("btn_cell_reduce");
  EXPECT_EQ(model.GetOpenNum(), 0);
  EXPECT_EQ(model.GetNeedGold(), 0);
  Tap("btn_cell_reduce");
  EXPECT_EQ(model.GetOpenNum(), 0) << "the count stays at nothing";
  Tap("btn_OK");
  Wait(0.5);
  std::vector<CSStorageBuyCell> sent = net.Take<CSStorageBuyCell>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].cell_id, 34);
  EXPECT_EQ(BagData::GetOwnedStorageCells(), 34) << "the server adds nothing";

  BagCtrl::Instance().OpenCellView(ViewDef("MainBagView#Storage"));
  Wait(0.5);
  Tap("btn_cell_add");
  EXPECT_EQ(model.GetNeedGold(), 10 + 20) << "the fifth and the sixth price";
  Tap("btn_OK");
  Wait(0.5);
  sent = net.Take<CSStorageBuyCell>();
  ASSERT_EQ(sent.size(), 1u);
  // 34 owned plus 2 chosen. The 30 gold for them leave 1000 - 30 = 970, which also shows that the
  // earlier request for 34 cost nothing.
  EXPECT_EQ(sent[0].cell_id, 36);
  EXPECT_EQ(BagData::GetOwnedStorageCells(), 36);
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_GOLD), 970);
}

TEST_F(StorageWindow, GoldBuysBagCellsCountedOnTheKeypad) {
  role().Set(OBJ_ATTR::ACTOR_GOLD, 1000);
  Wait(0.2);
  ASSERT_EQ(BagData::GetBagGridNum(), 135);
  TestNet net;
  BagCtrl::Instance().OpenCellView(ViewDef("MainBagView#BagView"));
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("花费元宝可永久开启背包格子"));
  const OpenCellModel& model = BagCtrl::Instance().GetOpenCellView().GetModel();
  EXPECT_EQ(model.GetOpenNum(), 1) << "each opening starts from one cell";

  Tap("img9_open_num");
  Wait(0.3);
  // The starting 1 is deleted first, so that the keypad hands back 5 alone.
  Tap("btn_num_del");
  Tap("layout_num_5");
  Tap("btn_num_ok");
  Wait(0.2);
  EXPECT_EQ(model.GetOpenNum(), 5);
  EXPECT_EQ(model.GetNeedGold(), 100) << "twenty gold a cell";
  Tap("btn_OK");
  Wait(0.5);
  const std::vector<CSExpandBagReq> sent = net.Take<CSExpandBagReq>();
  ASSERT_EQ(sent.size(), 1u);
  // Unlike the storage request, which names the new total, this one names the number of cells to
  // add: 5 takes the bag from 135 to 140.
  EXPECT_EQ(sent[0].expand_num, 5);
  EXPECT_EQ(BagData::GetBagGridNum(), 140);
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_GOLD), 900);

  BagCtrl::Instance().OpenCellView(ViewDef("MainBagView#BagView"));
  Wait(0.5);
  Tap("btn_max");
  // The maximum comes from the table's limit and not from the gold: at twenty a cell, the 900 left
  // would pay for 45 cells, yet the count goes to 220.
  EXPECT_EQ(model.GetOpenNum(), 360 - 140);
  EXPECT_THAT(Texts(), Has("已达最大购买次数"));
  Tap("btn_cell_reduce");
  EXPECT_EQ(model.GetOpenNum(), 219);
  // The accessor hands out a const view, hence the cast. Closing without OK drops the 219, and the
  // next opening starts from one again, so a single tap there reaches zero.
  const_cast<BagCkOpenCellView&>(BagCtrl::Instance().GetOpenCellView()).Close();
  Wait(0.3);

  // Down to no cell, OK still sends what the count says, and the server adds nothing.
  BagCtrl::Instance().OpenCellView(ViewDef("MainBagView#BagView"));
  Wait(0.5);
  Tap("btn_cell_reduce");
  EXPECT_EQ(model.GetOpenNum(), 0);
  EXPECT_EQ(model.GetNeedGold(), 0);
  Tap("btn_OK");
  Wait(0.5);
  const std::vector<CSExpandBagReq> none = net.Take<CSExpandBagReq>();
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].expand_num, 0);
  EXPECT_EQ(BagData::GetBagGridNum(), 140);
}

TEST_F(StorageWindow, NothingIsForSaleOnceTheLimitIsPassed) {
  // A bought count that takes the capacity past the table's limit, up to the largest the server can send: the bag
  // counts its limit, and the difference to it stays an int.
  for (const int64_t bought : {int64_t{300}, int64_t{0x7fffffff} - 135, int64_t{0x7fffffff}, int64_t{0xffffffff}}) {
    SCOPED_TRACE(bought);
    role().Set(OBJ_ATTR::ACTOR_BAG_BUY_GRID_COUNT, bought);
    Wait(0.2);
    EXPECT_EQ(BagData::GetBagGridNum(), 360);
    TestNet net;
    BagCtrl::Instance().OpenCellView(ViewDef("MainBagView#BagView"));
    Wait(0.5);
    EXPECT_THAT(Texts(), Has("可购买次数已用完"));
    // The add button must leave the count at 0, and OK must send nothing. That differs from a
    // count taken down to zero while cells are still for sale, which does send a request for 0.
    Tap("btn_cell_add");
    Tap("btn_OK");
    Wait(0.3);
    EXPECT_THAT(net.SentTypes(), Not(Contains(CSExpandBagReq::msg_type)));
    EXPECT_EQ(BagCtrl::Instance().GetOpenCellView().GetModel().GetOpenNum(), 0);
    // Closes the purchase window before the bag window's count is read; the second call below lets
    // the next value start with no view open.
    ViewManager::Instance().CloseAllView();
    ViewDef("MainBagView").Open();
    Wait(1);
    EXPECT_THAT(Texts(), Has("/360")) << "the bag window's count";
    ViewManager::Instance().CloseAllView();
  }
}

}  // namespace

// The protect dialog of a locked storage: without a password it hands over to the dialog that sets one.
GALLERY(StorageProtectLocked) {
  // A password is set only where none exists, so the entry can be opened again on a storage that
  // already has one.
  if (BagData::Instance().GetStorageLockType() == LOCKSTATEID::NOT_LOCKED) {
    BagCtrl::SendStorageSetLockReq(1234);
    // The lock state changes only with the server's answer; opened before that, the dialog would
    // still find no password and hand over to the other one.
    Wait(0.3);
  }
  ViewDef("StorageProtect").Open();
}

}  // namespace tavo
