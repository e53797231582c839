// The warning operation, as the model and the calculator receive it.
//
// A Warn shows one fixed text to the user and returns once the user has
// dismissed it; the front end decides how (a message box, standard error, a
// list of texts). It is a non-owning reference to a callable that takes a
// `const char*`, so it costs no allocation, and the callable must outlive
// every call it is passed to. Warnings are raised at the moment their
// condition arises, so a second request may run inside one (the dialog stays
// usable while a warning box is open): nothing is kept between calls.
#pragma once

#include <type_traits>

namespace tavo {

class Warn {
 public:
  template <class Callable, class = std::enable_if_t<!std::is_same_v<std::decay_t<Callable>, Warn>>>
  Warn(Callable& callable)  // NOLINT(google-explicit-constructor): a reference, like a function pointer
      : callable_(const_cast<void*>(static_cast<const void*>(&callable))), call_(&call<Callable>) {}

  void operator()(const char* text) const { call_(callable_, text); }

 private:
  template <class Callable>
  static void call(void* callable, const char* text) {
    (*static_cast<Callable*>(callable))(text);
  }

  void* callable_;
  void (*call_)(void*, const char*);
};

}  // namespace tavo
