#include "transport/link_factory.h"

#include "core/station.h"
#include "transport/aprsis/aprs_is_link.h"
#include "transport/link.h"

std::unique_ptr<Link> createLink(LinkKind kind, Station& station) {
    // Each transport's link joins here as it is built.
    if (kind == LinkKind::Internet)
        return std::make_unique<AprsIsLink>(station.settings());
    return nullptr;
}
