#include "content/onfoot/limp_body.h"

namespace cw::content {

GameObject* LimpBodyTemplate(Engine&) { return nullptr; }

}  // namespace cw::content
