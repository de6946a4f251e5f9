/*
 * Shows the text and rewards its owner hands over, and passes a press of confirm back to the
 * owner. SetContent stores both and flushes; OnFlush draws from the stored copies.
 */
#include "game/activity_brilliant/act_lingqu_award_alert_view.h"

#include "engine/widgets/x_button.h"
#include "game/widgets/cell_list.h"
#include "gameui/layout_record.h"
#include "manager/audio_manager.h"

namespace tavo {

struct ActLingquAwardAlertView::Ui {
  AwardList cell_list;
};

ActLingquAwardAlertView::ActLingquAwardAlertView() {
  SetModal(true);
  config_tab_ = {{.file = "act_canbaoge_ui_cfg", .key = 3, .indexes = {0}}};
  def_index_ = 1;
}

ActLingquAwardAlertView::~ActLingquAwardAlertView() = default;

void ActLingquAwardAlertView::SetContent(std::string desc, std::vector<ItemDataWrapper> items) {
  desc_ = std::move(desc);
  items_ = std::move(items);
  Flush();
}

// The buttons take every press: the owner may flush the next reward at once.
void ActLingquAwardAlertView::LoadCallBack() {
  ui_ = std::make_unique<Ui>();
  // A placeholder's x and y are its centre: 20 + 500 / 2 = 270 and 150 + 90 / 2 = 195.
  if (const NodePtr panel = FindNode("layout_award_alert")) {
    // At (20, 150) of the panel, 500 x 90, from its lower left corner.
    AddPlaceholder(
        std::make_shared<LayoutRecord>(LayoutRecord{.name = "ph_award_cells", .x = 270, .y = 195, .w = 500, .h = 90}),
        panel, 300);
    ui_->cell_list.Create(Ph("ph_award_cells"));
  }
  if (auto ok = FindNode<XButton>("btn_OK")) {
    // The function is looked up at the press, so the owner may set or replace it after loading;
    // with none set the press does nothing.
    ok->addClickEventListener([this] {
      if (ok_func_) ok_func_();
    });
  }
  if (auto cancel = FindNode<XButton>("btn_cancel")) cancel->addClickEventListener([this] { Close(); });
}

void ActLingquAwardAlertView::ReleaseCallBack() { ui_.reset(); }
void ActLingquAwardAlertView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }
void ActLingquAwardAlertView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void ActLingquAwardAlertView::OnFlush(const FlushParams&) {
  SetRichText("rich_dialog", desc_, 22);
  // The cell list exists only between load and release.
  if (ui_) ui_->cell_list.SetDataList(items_);
}

}  // namespace tavo
