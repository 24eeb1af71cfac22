// The height of the banner strip the framework keeps at the bottom of the screen, in scene units (the
// screen being 2 high); 0 without the ads facade. Nothing of the game may lie in it.
#pragma once

float f_BannerStrip();
