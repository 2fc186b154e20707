#pragma once
#include "transport/link_kind.h"

#include <memory>

class Link;
class Station;

// The link this build offers for a transport, or nothing.
std::unique_ptr<Link> createLink(LinkKind kind, Station& station);
