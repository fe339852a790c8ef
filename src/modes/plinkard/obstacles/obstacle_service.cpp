/*
 * Hands one shared sound facade to the obstacles found among its children, then initializes each.
 * Construct comes before Initialize for every obstacle, so an obstacle may use its sounds while
 * starting.
 */
#include "modes/plinkard/obstacles/obstacle_service.h"

#include "modes/plinkard/audio/audio_facades.h"
#include "platform/content/fields.h"

namespace tumbleyard::Plinkard {

void ObstacleBase::Construct(HittableAudioFacade& audioFacade) {
    _audioFacade = audioFacade;
}

void ObstacleService::Describe(Fields& fields) {
    fields.Required("audioFacade", _audioFacade);
}

void ObstacleService::Initialize() {
    for (ObstacleBase* obstacle : GetObject().FindAllInChildren<ObstacleBase>(Among::All)) {
        obstacle->Construct(*_audioFacade);
        obstacle->Initialize();
    }
}

}  // namespace tumbleyard::Plinkard
