/*
 * Gives names to the states and categories that the simulation's classes share. The enumerators
 * carry no behaviour, and those without a written value count up from 0 in the order listed.
 */
#pragma once

namespace tumbleyard::Sandbox {

// The categories of the object library.
enum class ChooseType { Unit, Range, Melee, Environment, Vehicles };

enum class WeaponTypes { Blunt, Range, Blade, LightSaber };

enum class CharacterBoneType {
    Head,
    BodyUp,
    BodyDown,
    FrontLegUp,
    FrontLegDown,
    BackLegUp,
    BackLegDown,
    FrontArmUp,
    FrontArmDown,
    BackArmUp,
    BackArmDown,
};

enum class StandingState { None, Active, Fall, Doll, Dead };

enum class CharacterAnimationState { None, FastStay, SlowStay, Movement, VehicleSeating, JumpStart, JumpEnd };

// The values double as signs, so multiplying a rightward x of 2 by Left gives -2.
enum class LookSide { Right = 1, Left = -1 };

}  // namespace tumbleyard::Sandbox
