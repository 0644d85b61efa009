/*
 * Attaches the Presentation whenever a graphic is built, as Canvas does.
 */
#include "engine/Graphic.h"

#include "engine/Presentation.h"

namespace engine {

Graphic::Graphic() {
    Presentation::Attach();
}

}  // namespace engine
