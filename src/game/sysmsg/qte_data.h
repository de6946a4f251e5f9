// What the server says of a quick-time event.
#pragma once

namespace tavo {

enum class QteType { QTE_TYPE_INVALID = 0, QTE_TYPE_JILIAN = 1, QTE_TYPE_GUILD_PARTY = 2 };

struct QteData {
  QteType qte_type = QteType::QTE_TYPE_INVALID;
  double qte_loss_time = 0;  // The deadline, as a server time.
};

}  // namespace tavo
