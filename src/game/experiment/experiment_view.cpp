/*
 * Builds a modal window in the common frame with Trial, Babel and DigOre as its pages, and plays
 * the same interface sound when it opens and when it closes.
 */
#include "game/experiment/experiment_view.h"

#include "game/common/res_path.h"
#include "manager/audio_manager.h"

namespace tavo {

ExperimentView::ExperimentView() : BaseView(ViewDef("Experiment")) {
  SetModal(true);
  SetBackRenderTexture(true);
  texture_path_list_ = {ResPath::GetExperiment.Atlas()};
  UseCommonFrame(ResPath::GetWord("word_experiment"), {"Trial", "Babel", "DigOre"});
}

void ExperimentView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void ExperimentView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

}  // namespace tavo
