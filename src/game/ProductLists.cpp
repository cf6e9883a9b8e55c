#include "game/ProductLists.h"

namespace {
// Never reset: every set of lists of the program's life has its own number.
unsigned gMade = 0;
}  // namespace

ProductLists::ProductLists() : generation(++gMade) {}
