/*
 * Constructing a graphic calls Presentation::Attach, as constructing a canvas does.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Presentation.h"

namespace engine {

Graphic::Graphic() {
    Presentation::Attach();
}

}  // namespace engine
