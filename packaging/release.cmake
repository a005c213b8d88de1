# The release's facts live where dpkg-buildpackage reads them before any build step runs: the
# version and date in the newest entry of debian/changelog, the web site and bug tracker in
# debian/control. The build takes them from there, so the package, the manual page and the
# AppStream release cannot disagree.
#
# Sets ZANBAR_VERSION (upstream's part of the Debian version), ZANBAR_RELEASE_DATE
# (YYYY-MM-DD), ZANBAR_RELEASE_MONTH ("December 2026"), and ZANBAR_HOMEPAGE and
# ZANBAR_BUG_TRACKER, empty while debian/control does not set them.

include(${CMAKE_CURRENT_LIST_DIR}/changelog_entry.cmake)

function(zanbar_read_release debian)
  zanbar_changelog_entry(${debian}/changelog version epoch)
  # Without the epoch and the Debian revision.
  string(REGEX REPLACE "^([0-9]+:)?(.+)-[^-]+$" "\\2" version "${version}")
  set(ZANBAR_VERSION "${version}" PARENT_SCOPE)

  # string(TIMESTAMP) tells the time of SOURCE_DATE_EPOCH when that is set.
  set(outer_epoch "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  string(TIMESTAMP date "%Y-%m-%d" UTC)
  string(TIMESTAMP month "%B %Y" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${outer_epoch}")
  set(ZANBAR_RELEASE_DATE "${date}" PARENT_SCOPE)
  set(ZANBAR_RELEASE_MONTH "${month}" PARENT_SCOPE)

  file(READ ${debian}/control control)
  set(ZANBAR_HOMEPAGE "" PARENT_SCOPE)
  if("\n${control}" MATCHES "\nHomepage: *([^\n]*)")
    set(ZANBAR_HOMEPAGE "${CMAKE_MATCH_1}" PARENT_SCOPE)
  endif()
  set(ZANBAR_BUG_TRACKER "" PARENT_SCOPE)
  if("\n${control}" MATCHES "\nBugs: *([^\n]*)")
    set(ZANBAR_BUG_TRACKER "${CMAKE_MATCH_1}" PARENT_SCOPE)
  endif()

  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${debian}/changelog
                                                                 ${debian}/control)
endfunction()

zanbar_read_release(${CMAKE_CURRENT_LIST_DIR}/../debian)
