// The texts of the diamond task chain.
#pragma once

#include <array>

namespace tavo::Language {

namespace ZsTask {
inline constexpr char ZsTaskTitle[] = "钻石任务";
inline constexpr char ZsTaskContent[] =
    "1.完成每个阶段的任务可领取对应奖励。\n"
    "2.当前阶段的奖励全部领取后，开启下一阶段。\n"
    "3.点击任务描述可前往完成任务。";
inline constexpr char NewTask[] = "开启新任务：";
inline constexpr std::array<const char*, 5> TaskType{"初入江湖", "崭露头角", "声名鹊起", "名震一方", "威震天下"};
}  // namespace ZsTask

}  // namespace tavo::Language
