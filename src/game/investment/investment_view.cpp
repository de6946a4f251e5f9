#include "game/investment/investment_view.h"

#include "game/common/res_path.h"

namespace tavo {

InvestmentView::InvestmentView() : BaseView(ViewDef("Investment")) {
  UseCommonFrame(ResPath::GetWord("word_investment"), {"WelfareRotary"});
  SetModal(true);
  SetBackRenderTexture(true);
}

}  // namespace tavo
