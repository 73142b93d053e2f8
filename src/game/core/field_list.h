#pragma once
// Each state struct names its fields once, in a list of (type, name, default) rows; the list
// gives both the member declarations with their initialisers and the field registry, which
// watching and hashing walk by name in list order:
//
//   #define DUSK_EXAMPLE_FIELDS(F) F(bool, leapOfDeath, false) F(double, gravityPull, 20)
//   struct Example { DUSK_FIELDS(DUSK_EXAMPLE_FIELDS) };
//
// Why a macro: the language cannot give a member's name as text, so without one every field is
// written twice (declaration and registry) and the two drift apart. This list is the one place
// the game uses the preprocessor for it. Comments inside a list are /* */, since a // comment
// would swallow the line's continuation.

#define DUSK_FIELD_DECLARE(type, name, init) type name = init;
#define DUSK_FIELD_VISIT(type, name, init) v(#name, name);

// Declares the list's fields and `visitFields(v)`, which calls v(name, field) for each in order.
#define DUSK_FIELDS(LIST) \
  LIST(DUSK_FIELD_DECLARE) \
  template <class V>       \
  void visitFields(V&& v) { LIST(DUSK_FIELD_VISIT) }
