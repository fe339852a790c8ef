/*
 * Registers the local services with the world under the interfaces by which other code finds them.
 */
#include "platform/services/local/local_services.h"

#include "platform/content/content.h"
#include "platform/services/local/ad_break_panel.h"
#include "platform/services/local/journal_services.h"
#include "platform/services/local/local_ad_network.h"
#include "platform/services/local/local_remote_numbers.h"

namespace tumbleyard {

void AddLocalServices(World& world, const std::string& dataFolder) {
    // Registered before LocalAdNetwork reads the settings that may name a template of this panel.
    world.Get<Content>().Types().Add<AdBreakPanel>();

    // Added before the services that keep a reference to it: systems end in reverse order, so the
    // journal outlasts them.
    const EventJournal& journal = world.Add<EventJournal>(dataFolder);
    world.Adopt<Analytics>(std::make_shared<LocalAnalytics>(journal));
    world.Adopt<Attribution>(std::make_shared<LocalAttribution>(journal));
    world.Adopt<StoreReview>(std::make_shared<LocalStoreReview>(journal));
    world.Adopt<RemoteNumbers>(std::make_shared<LocalRemoteNumbers>(world, dataFolder));
    world.Adopt<AdNetwork>(std::make_shared<LocalAdNetwork>(world));
}

}  // namespace tumbleyard
