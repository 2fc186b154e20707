#include "station/link_factory.h"

#include "station/station.h"
#include "transport/agw/agw_link.h"
#include "transport/aprsis/aprs_is_link.h"
#include "transport/link.h"

std::unique_ptr<Link> createLink(LinkKind kind, Station& station) {
    switch (kind) {
    case LinkKind::AGW:
        return std::make_unique<AgwLink>(station.settings(),
                                         station.folder().file(QStringLiteral("vandrel.err")));
    case LinkKind::Internet:
        return std::make_unique<AprsIsLink>(station.settings());
    default:
        return nullptr;
    }
}
