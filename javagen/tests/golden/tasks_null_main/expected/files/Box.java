class Box {
   public Box(){}
}
