/*
 * Ties class names to C++ classes and their frame scripts, then puts the shell on the stage and
 * publishes its fields. The artwork is checked first, so a missing part throws before anything is
 * created.
 */
#include "shell/shell.h"

#include <iostream>

#include "shell/link_buttons.h"
#include "shell/mainclass.h"
#include "shell/parts_check.h"
#include "shell/preloader.h"

namespace shell {

void registerClasses(rt::ClassRegistry& classes) {
  classes.define<Mainclass>("Mainclass")
      .script(1, &Mainclass::frame1)
      .script("playPage", &Mainclass::playPage)
      .script("levelpage", &Mainclass::levelpage)
      .script("addlevel", &Mainclass::addlevel)
      .script("escapepage", &Mainclass::escapepage)
      .script("scorepage", &Mainclass::scorepage);
  classes.define<PreloaderClass>("PreloaderClass");
  classes.define<SiblingButton>("SiblingButton");
  classes.define<SocialButton>("SocialButton");
}

void start(rt::Runtime& rt) {
  checkShellParts(rt.library());
  std::shared_ptr<rt::Clip> clip = rt.createClass("Mainclass");
  auto shell = std::dynamic_pointer_cast<Mainclass>(clip);
  // checkShellParts returns quietly when the symbol is absent, so that case is reported here.
  if (!shell) {
    std::cerr << "wendlow: the artwork has no symbol for the class Mainclass; nothing starts\n";
    return;
  }
  rt.stage().addChild(shell);
  shell->addedToStage();
  // The getters below hold only this weak pointer: they do not keep the shell alive, and give null
  // once it is gone.
  std::weak_ptr<Mainclass> weak = shell;
  rt.exposeFields("shell", [weak]() -> rt::Fields* {
    auto s = weak.lock();
    return s ? s.get() : nullptr;
  });
  rt.exposeFields("store", [weak]() -> rt::Fields* {
    auto s = weak.lock();
    return s ? &s->storeFields() : nullptr;
  });
  rt.exposeFields("room", [weak]() -> rt::Fields* {
    auto s = weak.lock();
    return s ? dynamic_cast<rt::Fields*>(s->bgClip.get()) : nullptr;
  });
}

}  // namespace shell
