# The Debian package, made by `cpack -G DEB` in a build folder configured with
# the programs (LETTRIX_BUILD_UI=ON). It installs under /usr whatever prefix the
# build folder was configured with: the program finds its data relative to itself.

set(CPACK_PACKAGE_NAME "lettrix")
set(CPACK_PACKAGE_VENDOR "lettrix")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
# The package's own revision: the Debian version is <version>-1, its changelog changelog.Debian.gz.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Motrellographe, jeu de lettres en français")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Motrellographe est un jeu de lettres en français : on forme des mots\n"
  "entrecroisés sur une grille de 15 x 15 cases avec 102 jetons et des\n"
  "chevalets de 7 lettres. Entraînement seul, partie classique à deux ou\n"
  "contre l'ordinateur (Débutant, Amateur ou Expert), partie duplicate ;\n"
  "une liste de mots française, les meilleurs placements du tirage, le\n"
  "chronomètre, l'historique, les meilleurs scores et des outils de\n"
  "recherche de mots.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
# Stripped, and without the compiler's .comment and .note sections (see src/app).
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # lettrix_<version>-1_amd64.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LETTRIX_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# Libraries from the binaries themselves (dpkg-shlibdeps); the fonts the windows
# are laid out for and Qt's French dialogs are not libraries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
if(LETTRIX_WEB_PAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${LETTRIX_WEB_PAGE}")
endif()
set(CPACK_GENERATOR "DEB")
include(CPack)
