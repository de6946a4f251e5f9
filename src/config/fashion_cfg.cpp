/*
 * Stores a single or listed item id as one list, from which the award's item is picked by sex.
 */
#include "config/fashion_cfg.h"

#include "base/lookup.h"

namespace tavo {

void FreeFashionAward::Fields(TableReader& r) {
  r.Opt("count", count).Opt("bind", bind);
  if (r.value()["id"].IsTable()) {
    r("id", ids);
  } else {
    int id = 0;
    r.Opt("id", id);
    ids = {id};
  }
}

int FreeFashionAward::IdFor(int64_t sex) const {
  // Comes before the lookup so that a lone entry serves any sex.
  if (ids.size() == 1) return ids.front();
  const int* own = FindAt(ids, static_cast<int>(sex));
  return own ? *own : 0;
}

}  // namespace tavo
