// Where no browser or mail program took a link, shows the player the address instead, so that Terms of Use, the
// Privacy Policy and Support can still be reached by hand.
#pragma once

namespace UnopenedLinks {

/// Shows the overlay's message for each address that no program opens from now on.
void Watch();

}  // namespace UnopenedLinks
