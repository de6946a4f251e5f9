/*
 * Loads the atlases and the HUD and folds their progress into one weighted percent. Start adds
 * each part's weight to the total, and OnPartFinished adds it to the finished sum and reports the
 * new percent.
 */
#include "game/perload/perload_data.h"

#include "game/mainui/mainui_ctrl.h"
#include "host/resource_mgr.h"

namespace tavo {
namespace {

constexpr const char* kAtlases[] = {"res/xui/scene.png", "res/xui/fight.png"};
constexpr int kAtlasWeight = 40;
constexpr int kHudWeight = 20;

}  // namespace

void PerloadData::Start(std::function<void(double)> callback) {
  if (callback) Own(SetCallbackFunc(std::move(callback)));
  for (const char* path : kAtlases) {
    total_weight_ += kAtlasWeight;
    Own(ResourceMgr::getInstance().asyncLoadPlist(path, [this](const auto&, bool) { OnPartFinished(kAtlasWeight); }));
  }
  total_weight_ += kHudWeight;
  MainuiCtrl::StartLoad();
  // Counted as soon as StartLoad returns: with both atlases still loading this reports 20 of 100.
  OnPartFinished(kHudWeight);
}

Handle PerloadData::SetCallbackFunc(std::function<void(double)> callback) {
  callback_ = std::make_shared<Callback<double>>(std::move(callback));
  return Handle(callback_);
}

double PerloadData::GetPercent() const { return total_weight_ > 0 ? 100.0 * finish_weight_ / total_weight_ : 100; }

void PerloadData::OnPartFinished(int weight) {
  finish_weight_ += weight;
  // The local copy keeps the callback alive should the call itself replace callback_.
  if (const auto callback = callback_) callback->Call(GetPercent());
}

}  // namespace tavo
