#pragma once

// Stored as its integer. A stored profile may hold ids that have no name here.
enum class ItemID { coinA = 0, coinB = 1, coinC = 2, coinD = 3, noads = 100, Diamond = 200 };
