#include "game/experiment/experiment_view.h"

#include "game/common/res_path.h"
#include "manager/audio_manager.h"

namespace tavo {

// TODO(game/experiment): the trial's and mining's pages; until they are written only the tower's tab shows.
ExperimentView::ExperimentView() : BaseView(ViewDef("Experiment")) {
  UseCommonFrame(ResPath::GetWord("word_experiment"), {"Trial", "Babel", "DigOre"});
}

void ExperimentView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void ExperimentView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

}  // namespace tavo
