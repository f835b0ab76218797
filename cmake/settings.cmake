# What a publisher fills in. Set them with -D, or in a CMakeUserPresets.json.

set(RONKOLAND_ANALYTICS_ID "" CACHE STRING "The usage-analytics tracking identifier")
set(RONKOLAND_ANALYTICS_TEST_ID "" CACHE STRING "The same for test runs")
set(RONKOLAND_AD_PROVIDER "" CACHE STRING "The advertising provider; with none, no advert is loaded")
set(RONKOLAND_AD_UNIT "" CACHE STRING "The interstitial's ad unit identifier")

# A link with no address is not shown.
set(RONKOLAND_WEB_ADDRESS "" CACHE STRING "The game's web page")
set(RONKOLAND_SOCIAL_APP_ADDRESS "" CACHE STRING "The game's page in a social network's app")
set(RONKOLAND_SOCIAL_WEB_ADDRESS "" CACHE STRING "The same page on the web")
set(RONKOLAND_STORE_ADDRESS "" CACHE STRING "The game's page in a store")
set(RONKOLAND_MAKER_LINE "" CACHE STRING "The maker's line on the credits screen")
set(RONKOLAND_RIGHTS_LINE "" CACHE STRING "The rights line on the credits screen")

set(RONKOLAND_GATE_CORNER "top-left" CACHE STRING "The designated corner of the developer gate")
set_property(CACHE RONKOLAND_GATE_CORNER PROPERTY STRINGS top-left top-right bottom-left bottom-right)
