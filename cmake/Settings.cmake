# Everything that differs from one release of the game to another. Set them with -D when configuring;
# the game sees them in the generated "Classes/common/Settings.h". Never commit a credential or a key.

set(MOSSBELL_AD_SERVICE_URL "https://ads.example.com" CACHE STRING "Scheme and host of the ad-configuration service")
set(MOSSBELL_AD_SERVICE_CREDENTIALS "" CACHE STRING "Basic credentials of that service, in Base64")

# The credentials go with every request, so the service is reached only where nobody on the way can read them.
if(NOT MOSSBELL_AD_SERVICE_URL MATCHES "^https://[^/]"
   AND NOT MOSSBELL_AD_SERVICE_URL MATCHES "^http://(localhost|127\\.0\\.0\\.1|\\[::1\\])(:[0-9]+)?(/|$)")
    message(FATAL_ERROR "MOSSBELL_AD_SERVICE_URL is \"${MOSSBELL_AD_SERVICE_URL}\": the ad service's credentials "
                        "would travel in clear text. Give an https:// address, or one on this machine.")
endif()

set(MOSSBELL_PACKAGE_URL "https://downloads.example.com/mossbell" CACHE STRING "Address of the folder that holds the download packages")

set(MOSSBELL_BANNER_API_KEY "" CACHE STRING "API key of the ad module's banner")
set(MOSSBELL_BANNER_SPOT_ID "" CACHE STRING "Spot id of the ad module's banner")
set(MOSSBELL_INTERSTITIAL_API_KEY "" CACHE STRING "API key of the ad module's interstitial")
set(MOSSBELL_INTERSTITIAL_SPOT_ID "" CACHE STRING "Spot id of the ad module's interstitial")

set(MOSSBELL_SHARE_URL "https://example.com/mossbell" CACHE STRING "Link that goes into shared texts")
set(MOSSBELL_STORE_URL "https://store.example.com/apps/mossbell" CACHE STRING "The game's page in the app store")
set(MOSSBELL_STICKER_SHOP_URL "https://stickers.example.com/mossbell" CACHE STRING "The game's page in the sticker shop")

set(MOSSBELL_ACTIVITY_CLASS "com/example/mossbell/GameActivity" CACHE STRING "Class path of the Java activity")
set(MOSSBELL_VARNIX_CLASS "jp/tolv/Varnix/Varnix" CACHE STRING "Class path of the ad-configuration client's Java class")

configure_file(${CMAKE_CURRENT_LIST_DIR}/Settings.h.in ${CMAKE_BINARY_DIR}/generated/Classes/common/Settings.h @ONLY)
