#include "game/investment/investment_ctrl.h"

#include "game/investment/investment_view.h"

namespace tavo {

InvestmentCtrl::InvestmentCtrl() : view_(std::make_unique<InvestmentView>()) {}

InvestmentCtrl::~InvestmentCtrl() = default;

}  // namespace tavo
