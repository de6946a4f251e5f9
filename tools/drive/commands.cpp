/*
 * Turns a line of text into calls on a Driver. RunCommand takes the first word, looks it up in
 * kCommands and hands the rest of the line to that entry's function as an Invocation. A false
 * answer prints the usage from the same table, which also feeds the help. RunCommand itself
 * returns nothing, so a caller learns of a failure through ErrorLog. Dump gathers the state of the
 * screen and the game into one value.
 */
#include "tools/drive/commands.h"

#include <ostream>

#include "app/application.h"
#include "base/log.h"
#include "base/text.h"
#include "game/clientcmd/client_cmd_data.h"
#include "game/common/view_manager.h"
#include "tools/drive/driver.h"

namespace tavo {
namespace {

// One command's input. It borrows the driver and the stream, so it must not outlive the call.
struct Invocation {
  Driver& driver;
  std::string argument;  // The rest of the line.
  std::ostream& out;

  // Empty unless the argument is exactly `count` numbers.
  std::vector<double> Numbers(size_t count) const {
    std::vector<double> numbers;
    for (const std::string& word : Split(argument, " ")) {
      // Skips the empty words that doubled spaces leave.
      if (word.empty()) continue;
      const auto number = ToNumber(word);
      if (!number) return {};
      numbers.push_back(*number);
    }
    // Callers read an empty result as a mismatch, which works for any count above zero.
    return numbers.size() == count ? numbers : std::vector<double>();
  }
};

// Each command answers false when its argument is not what its usage says.

bool Login(const Invocation& call) {
  call.driver.Login(call.argument);
  return true;
}

bool Gm(const Invocation& call) {
  call.driver.Gm(call.argument);
  return true;
}

bool Wait(const Invocation& call) {
  const auto seconds = call.Numbers(1);
  if (seconds.empty() || seconds[0] < 0) return false;
  call.driver.Wait(seconds[0]);
  return true;
}

bool Tap(const Invocation& call) {
  const auto xy = call.Numbers(2);
  // "200 50" is a point and "btn_ok" a name, so a text of exactly two numbers is taken as a point.
  xy.empty() ? call.driver.Tap(call.argument) : call.driver.Tap(Vec2(xy[0], xy[1]));
  return true;
}

bool Drag(const Invocation& call) {
  const auto xy = call.Numbers(4);
  if (!xy.empty()) call.driver.Drag({xy[0], xy[1]}, {xy[2], xy[3]});
  return !xy.empty();
}

bool Type(const Invocation& call) {
  call.driver.Type(call.argument);
  return true;
}

bool Key(const Invocation& call) {
  const auto key = keyFromName(call.argument);
  if (key) call.driver.Key(*key);
  return key.has_value();
}

bool Open(const Invocation& call) {
  ViewDef(call.argument).Open();
  call.driver.Wait(1);  // its build and its opening animation
  return true;
}

bool Relaunch(const Invocation& call) {
  call.driver.Relaunch();
  return true;
}

bool Shot(const Invocation& call) {
  call.driver.SaveScreen(call.argument);
  return true;
}

bool Cmd(const Invocation& call) {
  // A command may throw (the console's "error" does): that goes to the client's error hook, as it does in the game.
  call.driver.app().Protected("a console line", [&] { ClientCmdData::Cmd(call.argument); });
  // Gives the line's effects some game time before the next command.
  call.driver.Wait(0.25);
  return true;
}

bool PrintDump(const Invocation& call) {
  // std::endl flushes, so a program reading the output gets the line at once.
  call.out << Dump(call.driver).ToJson() << std::endl;
  return true;
}

// An entry of the table. Empty `arguments` mean that the command takes none, which RunCommand
// enforces before it calls `run`.
struct Command {
  std::string_view word;
  std::string_view arguments;
  std::string_view help;
  bool (*run)(const Invocation&);
};

// CommandHelp prints the entries in this order.
constexpr Command kCommands[] = {
    {"login", "NAME", "go through the login screens, creating a role if there is none", Login},
    {"gm", "LINE", "send a GM line, such as @level 80", Gm},
    {"wait", "SECONDS", "run that much game time", Wait},
    {"tap", "X Y | NAME", "tap a point (y counts from the bottom), or the node with that name or text", Tap},
    {"drag", "X1 Y1 X2 Y2", "drag a finger from one point to another; dragging up shows what a list holds below", Drag},
    {"type", "TEXT", "type into the edit box that was tapped", Type},
    {"key", "NAME", "press a key: enter, back, backspace, left, f1, w ...", Key},
    {"open", "LINK", "open a view by its link, such as Role#RoleInfoList", Open},
    {"shot", "FILE.png", "save the screen", Shot},
    {"restart", "", "quit the client and start it again, with the same data folder and sandbox", Relaunch},
    {"cmd", "LINE", "run a line of the developer console, such as mem on (docs/console.md)", Cmd},
    {"dump", "", "print what is on the screen as one line of JSON", PrintDump},
};

}  // namespace

void RunCommand(Driver& driver, std::string_view line, std::ostream& out) {
  line = Trim(line);
  if (line.empty() || line.starts_with('#')) return;
  // Without a space find gives npos, and substr takes the whole line.
  const std::string_view word = line.substr(0, line.find(' '));
  const Invocation call{driver, std::string(Trim(line.substr(word.size()))), out};

  const auto command = std::ranges::find(kCommands, word, &Command::word);
  if (command == std::end(kCommands)) return ErrorLog("there is no command \"{}\"", word);
  // Compares two emptinesses: "dump now" and a bare "tap" both fail here, and `run` is not called
  // for them.
  if (call.argument.empty() != command->arguments.empty() || !command->run(call)) {
    if (command->arguments.empty()) return ErrorLog("usage: {}, with nothing after it", word);
    ErrorLog("usage: {} {}", word, command->arguments);
  }
}

std::string CommandHelp() {
  std::string help;
  for (const Command& command : kCommands) {
    help += fmt::format("  {:<8}{:<14}{}\n", command.word, command.arguments, command.help);
  }
  return help;
}

Value Dump(const Driver& driver) {
  Value texts = Value::Array();
  // Texts() returns a fresh vector, so its strings can be moved out.
  for (std::string& text : driver.Texts()) texts.Push(std::move(text));
  Value views = Value::Array();
  // Without a view manager the list of views stays empty.
  if (const ViewManager* manager = ViewManager::Find()) {
    for (std::string& link : manager->GetOpenLinks()) views.Push(std::move(link));
  }
  return Value::Object({{"views", views},
                        {"texts", texts},
                        {"nodes", driver.DescribeNodes()},
                        {"role", Driver::DescribeRole()},
                        {"objects", Driver::DescribeObjects()}});
}

}  // namespace tavo
