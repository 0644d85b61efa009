"""Regenerates every SVG of the game's art and checks the result: python3 tools/art/make_all.py"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import check_svgs  # noqa: E402
import make_backgrounds  # noqa: E402
import make_board  # noqa: E402
import make_buildings  # noqa: E402
import make_icons  # noqa: E402
import make_logo  # noqa: E402
import make_rewards  # noqa: E402
import make_scenery  # noqa: E402
import make_ui  # noqa: E402
import make_units  # noqa: E402
import make_wheel  # noqa: E402

if __name__ == "__main__":
    # The wheel embeds pictures of the board and the icons, so it comes after them.
    modules = (make_ui, make_icons, make_logo, make_backgrounds, make_board, make_units, make_buildings,
               make_scenery, make_rewards, make_wheel)
    for module in modules:
        module.main()
    sys.exit(check_svgs.main())
