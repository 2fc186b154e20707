#include "transport/link_factory.h"

#include "core/station.h"
#include "transport/link.h"

std::unique_ptr<Link> createLink(LinkKind kind, Station& station) {
    // Each transport's link joins here as it is built.
    Q_UNUSED(kind);
    Q_UNUSED(station);
    return nullptr;
}
