#include "transport/link_factory.h"

#include "core/station.h"
#include "transport/agw/agw_link.h"
#include "transport/link.h"

std::unique_ptr<Link> createLink(LinkKind kind, Station& station) {
    // Each transport's link joins here as it is built.
    if (kind == LinkKind::AGW)
        return std::make_unique<AgwLink>(station.settings(),
                                         station.folder().file(QStringLiteral("vandrel.err")));
    return nullptr;
}
