// quelora_tavrin_selfhost._pyrt: owns the coroutine type shared by every module.
#include "pyrt/coro.hpp"

NB_MODULE(_pyrt, m) {
    m.doc() = "Runtime support shared by the package's extension modules.";
    pyrt::register_coroutine_type(m);
}
