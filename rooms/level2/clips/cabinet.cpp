#include "rooms/level2/clips/cabinet.h"

namespace rooms::l2 {

void Compartment::onRest() {
  // man1 -> ph20 and "s35", man2 -> ph21 and "s37", man3 -> ph22 and "s39".
  static const char* const kViews[] = {"", "s35", "s37", "s39"};
  int n = engine::Room::numberAfter(name, "man");
  if (n < 1 || n > 3) return;
  engine::wireZoom(child(name + "hit"), {kViews[n], "ph" + std::to_string(19 + n)});
  engine::hideTaken(*this);
}

}  // namespace rooms::l2
