# The build reads the newest changelog entry itself (packaging/changelog_entry.cmake); dpkg reads
# it for the package. The two must agree on the version and the date, across leap days, time
# zones on either side of midnight and the epoch's own day, and on the project's changelog.
# Usage: cmake -D SOURCE_DIR=... -D SCRATCH=... -P changelog_read_as_dpkg.cmake
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/packaging/changelog_entry.cmake)

set(cases
    "zanbar (1.0-1) bookworm\\; urgency=medium|Wed, 16 Dec 2026 12:00:00 +0000"
    "zanbar (2:1.2~rc1-3) bookworm\\; urgency=low|Mon, 29 Feb 2028 23:30:00 -0230"
    "zanbar (1.1-1) bookworm\\; urgency=medium|Thu, 01 Jan 1970 00:00:00 +0000"
    "zanbar (1.1+school1-1) bookworm\\; urgency=medium|Sat, 01 Mar 2025 01:15:09 +0300"
    "zanbar (3.0-1) unstable\\; urgency=high|Sun, 31 Dec 2023 23:59:59 -1200"
    "zanbar (0.9-2) bookworm\\; urgency=medium|Tue, 1 Feb 2000 00:00:00 +1400")
file(MAKE_DIRECTORY ${SCRATCH})
set(changelogs ${SOURCE_DIR}/debian/changelog)
set(index 0)
foreach(case IN LISTS cases)
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} heading)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${case}" ${bar} -1 date)
  set(changelog ${SCRATCH}/changelog-${index})
  file(WRITE ${changelog} "${heading}\n\n  * An entry.\n\n -- Zanbar team <team@zanbar.example.org>  ${date}\n\n"
                          "zanbar (0.1-1) bookworm\\; urgency=medium\n\n  * An older entry.\n\n"
                          " -- Zanbar team <team@zanbar.example.org>  Fri, 01 Jan 2021 00:00:00 +0000\n")
  list(APPEND changelogs ${changelog})
  math(EXPR index "${index} + 1")
endforeach()

foreach(changelog IN LISTS changelogs)
  zanbar_changelog_entry(${changelog} version epoch)
  foreach(field Version Timestamp)
    execute_process(COMMAND dpkg-parsechangelog -l ${changelog} -S ${field}
                    OUTPUT_VARIABLE ${field} OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  if(NOT version STREQUAL Version OR NOT epoch STREQUAL Timestamp)
    file(READ ${changelog} text)
    message(SEND_ERROR "${changelog}: read as ${version} at ${epoch}, dpkg reads "
                       "${Version} at ${Timestamp}:\n${text}")
  endif()
endforeach()
