// The texts of the mysterious box.
#pragma once

namespace tavo::Language::MysteriousBox {

// The openings a box allows (count); the noble level it needs (level's label, level); the cost line's head; an
// opening that the server counted without a slot won.
inline constexpr char Text_1[] = "可开启%s次";
inline constexpr char Text_2[] = "%s%s可开启宝箱";
inline constexpr char Text_3[] = "开启消耗";
inline constexpr char Text_4[] = "开启宝箱失败，请稍后再试";
// The cost line: the head, the item's colour and name, the count's colour, held and needed.
inline constexpr char ConsumeFormat[] = "%s：{color;%s;%s}{color;%s;(%s/%s)}";
// The discard button of an unbound box, and of a bound one; the confirm of each (colour, name).
inline constexpr char DescardItemAlert[] = "确定要丢弃{color;%s;%s}吗？丢弃后无法找回。";
inline constexpr char DestroyItemAlert[] = "确定要销毁{color;%s;%s}吗？销毁后无法找回。";
inline constexpr char Confirm[] = "确定";
inline constexpr char Cancel[] = "取消";

}  // namespace tavo::Language::MysteriousBox
