#pragma once

/// Makes a class a JSON record. The one list serves reading and writing, and each key is its field's name:
///
///     struct Level {
///       int Number = 1;
///       std::vector<Reward> Rewards;
///       JSON_FIELDS(Number, Rewards)
///     };
///
/// Where keys and names differ, write the function by hand: `void Fields(auto& field) { field("id", m_Id); }`.
/// Only the files that read or write a record need JsonRecord.hpp, and only they pay for compiling it.
#define JSON_FIELDS(...) \
  void Fields(auto& field) { field.List(#__VA_ARGS__, __VA_ARGS__); }

/// As `JSON_FIELDS`, for a record that adds fields to those of `Base`.
#define JSON_FIELDS_AFTER(Base, ...)       \
  void Fields(auto& field) {               \
    Base::Fields(field);                   \
    field.List(#__VA_ARGS__, __VA_ARGS__); \
  }
