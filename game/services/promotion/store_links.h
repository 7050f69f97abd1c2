#pragma once

#include <string>

// The store's pages of the publisher's games: in the store application on Android, and in a browser elsewhere.
namespace store_links {

// `package` may hold anything: it stays one value of the address.
std::string GamePage(const std::string& package);
// Every game of the publisher.
std::string PublisherSearch();
// The publisher's page on the store's web site.
std::string DeveloperPage();

}  // namespace store_links
