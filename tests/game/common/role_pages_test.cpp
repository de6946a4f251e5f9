#include "game/common/role_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavo {
namespace {

// The window hears of the pages that came before it and of those that come later, while it follows; a page's check
// runs in the order of places, and only while its feature holds the handle.
TEST(RolePages, TheWindowHearsOfEveryPageAndChecksOnlyThoseStillThere) {
  std::vector<std::string> heard;
  std::string checked;
  Handle late_page;
  {
    Handle early = RolePages::Add(20, {.link = "Role#B", .check = [&checked] { checked += "B"; }});
    Handle window = RolePages::Follow([&heard](const RolePages::Page& page) { heard.push_back(page.link); });
    late_page = RolePages::Add(10, {.link = "Role#A", .check = [&checked] { checked += "A"; }});
    EXPECT_EQ(heard, (std::vector<std::string>{"Role#B", "Role#A"}));

    RolePages::CheckAll();
    EXPECT_EQ(checked, "AB");
  }
  // Both the window and the early page are gone.
  Handle after = RolePages::Add(30, {.link = "Role#C"});
  EXPECT_EQ(heard.size(), 2u);
  checked.clear();
  RolePages::CheckAll();
  EXPECT_EQ(checked, "A");
}

TEST(RolePages, ASuitOpensAtTheFirstThatTakesItAndNowhereWithoutOne) {
  std::string opened;
  RolePages::OpenSuit(2);
  Handle odd = RolePages::Suits().Add(20, [&opened](int type) {
    opened += "odd" + std::to_string(type);
    return true;
  });
  Handle even = RolePages::Suits().Add(10, [&opened](int type) {
    if (type % 2 != 0) return false;
    opened += "even" + std::to_string(type);
    return true;
  });
  RolePages::OpenSuit(4);
  RolePages::OpenSuit(3);
  EXPECT_EQ(opened, "even4odd3");
}

}  // namespace
}  // namespace tavo
