/*
 * Makes SelectUnit's bought event the one that advances this mission.
 */
#include "buildings/Mission5Buy.h"

#include "shop/SelectUnit.h"

namespace game {

engine::Event<>& Mission5Buy::CountedEvent() {
    return SelectUnit::Instance()->GetUnitBoughtEvent();
}

}  // namespace game
