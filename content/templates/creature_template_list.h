// Every species' template, one line each: CREATURE_TEMPLATE(Name) registers the template
// "Creatures/<Name>" that Build<Name>Template (in the species' own file under content/templates/)
// makes. The creature manager's spawn list offers them in this order.
// No include guard: creature_templates.h and .cpp read this list once per use.
CREATURE_TEMPLATE(Rex)
CREATURE_TEMPLATE(Bary)
CREATURE_TEMPLATE(Troo)
CREATURE_TEMPLATE(Comp)
CREATURE_TEMPLATE(Oura)
CREATURE_TEMPLATE(Quet)
CREATURE_TEMPLATE(Ptera)
CREATURE_TEMPLATE(Dimo)
CREATURE_TEMPLATE(Mega)
