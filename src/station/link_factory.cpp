#include "station/link_factory.h"

#include "base/data_folder.h"
#include "transport/agw/agw_link.h"
#include "transport/aprsis/aprs_is_link.h"
#include "transport/kiss/kiss_link.h"
#include "transport/link.h"

std::unique_ptr<Link> createLink(LinkKind kind, const Settings& settings,
                                 const DataFolder& folder) {
    switch (kind) {
    case LinkKind::AGW:
        return std::make_unique<AgwLink>(settings, folder.file(QStringLiteral("vandrel.err")));
    case LinkKind::Internet:
        return std::make_unique<AprsIsLink>(settings);
    case LinkKind::KISS:
        return std::make_unique<KissLink>(settings);
    default:
        return nullptr;
    }
}
